/*
 * Shows the unclaimed quests in a fixed pool of rows, made once and bound again to a newly sorted
 * list. Binding happens on opening, on preparing, after the daily reset and while no row is
 * visible. In between, the rows refresh themselves and the order stays as it was.
 */
#include "progression/quests/PopupQuest.h"

#include "progression/quests/DayCountdown.h"
#include "progression/quests/QuestController.h"
#include "progression/quests/QuestItemUI.h"
#include "ui/kit/TallFrame.h"
#include "ui/popup/FramePopIn.h"

namespace {

constexpr float kSlideDistance = 2000;
constexpr float kSlideSeconds = 0.43f;

std::vector<Quest*> ListedQuests() {
  std::vector<Quest*> listed;
  for (const auto& quest : QuestController::quests) {
    if (!quest->IsClaimed()) listed.push_back(quest.get());
  }
  std::ranges::sort(listed, {}, [](const Quest* quest) {
    // Sorting ascends, so category and progress are negated: Daily (2) comes before OneTime (1),
    // and 0.8 before 0.3. The id settles the last ties.
    return std::tuple(-quest->Spec.category, -quest->Proportion(), quest->Spec.order, quest->id());
  });
  return listed;
}

}  // namespace

void PopupQuest::Build() {
  popIn = false;
  kit::GrowingWithScreen(Window("quest_title", {.width = 660, .height = kit::kTallFrame, .ribbon = kit::Ribbon::Mint}))
      .Column({
          DayCountdown::Make("ui_remained_for_daily_quest_reset"),
          kit::Scroll(kit::Well({}).Spacing(10).Padding(12).As(FIELD(content))).Bind(scroll),
      });
  // Open returns the frame to this height before it starts a slide.
  restY = popupRect->position.y;
  for (int row = 0; row < kMostRows; ++row) questItemUIs.push_back(&QuestItemUI::AddTo(*content));
  kit::Column({kit::Picture("dog00_00", 180), kit::Label("quest_all_done")})
      .Padding(60)
      .As(FIELD(allDone))
      .Into(*content);
  QuestController::OnDailyQuestsReset.Connect(this, &PopupQuest::SetDatas);
}

void PopupQuest::Open() {
  SetDatas();
  Popup::Open();
  scroll->ScrollTo(0);
  popupRect->position.y = restY;
  SlideInOnScreen(*popupRect, kSlideDistance, kSlideSeconds);
}

void PopupQuest::Prepare() {
  SetDatas();
  Popup::Prepare();
}

void PopupQuest::SetDatas() {
  const std::vector<Quest*> listed = ListedQuests();
  for (size_t row = 0; row < questItemUIs.size(); ++row) {
    // Surplus rows get null and hide. Quests past the last row wait for a later binding.
    questItemUIs[row]->SetData(row < listed.size() ? listed[row] : nullptr);
  }
}

bool PopupQuest::IsEmpty() const {
  // Asks for visibility, not for a binding, because a bound row hides itself when its quest is
  // claimed or out of reach.
  return std::ranges::none_of(questItemUIs, [](const QuestItemUI* row) { return row->node().ActiveSelf(); });
}

void PopupQuest::Update() {
  // More quests may be waiting for a row.
  if (IsEmpty()) SetDatas();
  // Asked a second time, since SetDatas may just have filled rows again.
  allDone->SetActive(IsEmpty());
}
