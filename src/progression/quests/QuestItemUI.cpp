/*
 * Draws one quest as a row that is laid out once, in Awake, and refilled by UpdateView. SetData
 * chooses the quest and follows its signal, so that counter changes redraw the row without the
 * window's help. UpdateView also decides whether the row is visible at all, which PopupQuest
 * relies on to tell when its list is empty. A press on the claim button goes to
 * Quest::TryGetReward, and the row then refreshes itself.
 */
#include "progression/quests/QuestItemUI.h"

#include "core/ResourceManager.h"
#include "data/PlayerDataManager.h"
#include "progression/quests/Quest.h"
#include "ui/hud/GameUIManager.h"
#include "ui/kit/Kit.h"

namespace {

// The row needs more than this: at 50 footprints the cleaning quest is still hidden, at 51 it can
// be seen.
constexpr int kFootPrintsForCleaning = 50;
constexpr Color kDailyPaper = Color::Hex(0xeef9fe);

// By a word of the quest's key.
constexpr std::pair<std::string_view, const char*> kPictures[]{
    {"playtime", "icon_clock"},
    {"visit", "cat01_00"},
    {"catnip", "icon_invite"},
    {"cleaning", "deco14_1"},
    {"minigame", "icon_star"},
    {"heart", "icon_heart"},
    {"foot", "icon_foot"},
    {"collected", "icon_album"},
    {"tool", "tool_01"},
    {"staff", "dog01_00"},
    {"decoration", "deco08_3"},
    {"kicks", "icon_angry"},
    {"attendance", "icon_attendance"},
};

// The first word in table order that occurs anywhere in the key wins, so
// "periodic_minigame_play_count" gets the star through "minigame". A key without a known word gets
// the general quest icon.
Sprite PictureOf(std::string_view key) {
  for (const auto& [word, sprite] : kPictures) {
    if (key.find(word) != std::string_view::npos) return sprite;
  }
  return "icon_quest";
}

// Any type other than the two named here is shown as hearts.
CurrencyType CurrencyOf(std::string_view rewardType) {
  if (rewardType == "seasonalPoint") return CurrencyType::SeasonalPoint;
  return rewardType == "jewel" ? CurrencyType::Jewel : CurrencyType::Heart;
}

// Some quests are kept out of sight until the house has what they ask for.
bool IsWithinReach(const Quest& quest) {
  if (quest.Key() == "daily_cleaning_amount") return Player().FootPrint() > kFootPrintsForCleaning;
  return quest.Key() != "daily_minigame_play_count" || Player().GardenUnlocked();
}

}  // namespace

// The claim button and the claimed stamp share the column under the reward, and UpdateView chooses
// between them. The row ends hidden and stays so until a quest is bound.
void QuestItemUI::Awake() {
  const View tag = kit::Tag({kit::Label("quest_daily", theme::OneLine(theme::Sized(theme::kSmall, 15)))}, theme::kSky);
  View(node())
      .Row({
          kit::Stack({kit::Picture({}, 66).As(FIELD(picture))})
              .Size(76, 92)
              .With({tag.Size(80, 24).Padding({6, 0}).CenteredAt(anchor::kBottom, {0, 6}).As(FIELD(dailyTag))}),
          kit::Column({
                          kit::Label({}, theme::Left(theme::Sized(theme::kBody, 21))).As(FIELD(questName)),
                          kit::Bar().As(FIELD(progressBar)),
                      })
              .Spacing(8)
              .Grow(),
          kit::Column({
                          kit::Row({
                                       kit::Picture({}, 34).As(FIELD(rewardIcon)),
                                       kit::Label({}, theme::Sized(theme::kNumber, 21)).As(FIELD(rewardAmount)),
                                   })
                              .Spacing(5)
                              .Justified(Align::Center),
                          kit::Button("quest_claim")
                              .Height(62)
                              .Padding({8, 0, 8, 8})
                              .As(FIELD(buttonComplete))
                              .OnClick(this, &QuestItemUI::OnClickButton),
                          kit::Picture("icon_check", 48).As(FIELD(claimedStamp)),
                      })
              .Spacing(2)
              .Width(136),
      })
      .Background("ui_round")
      .Spacing(12)
      .Padding({14, 13})
      .Hidden();
}

void QuestItemUI::SetData(Quest* quest) {
  // Without this, the previous quest would go on redrawing a row that now belongs to another.
  following.Disconnect();
  BindedData = quest;
  if (quest) {
    following = quest->OnUpdateCurrentValue.Connect(this, &QuestItemUI::UpdateView);
    node().name = fmt::format("quest_{}", quest->id());
  }
  UpdateView();
}

void QuestItemUI::UpdateView() {
  // The reference is weak, so this also covers a quest that was destroyed after it was bound, as
  // seasonal ones are at their reset.
  if (!BindedData) return SetActive(false);
  const Quest& quest = *BindedData;
  const bool daily = quest.Category() == Quest::eCategory::Daily;
  const bool claimed = quest.IsClaimed();
  const bool claimable = quest.Completed() && !claimed;
  // A claimed seasonal quest stays in view with its stamp, while other claimed quests disappear.
  // Reach is judged only here, so a quest that comes within reach appears at the row's next
  // refresh.
  SetActive(IsWithinReach(quest) && (!claimed || quest.Category() == Quest::eCategory::Seasonal));

  View(node()).Background(claimable ? "ui_outlined" : "ui_round", daily ? kDailyPaper : theme::kWhite);
  picture->SetSprite(PictureOf(quest.Key()));
  dailyTag->SetActive(daily);
  questName->SetText(Localized(quest.Key(), N0(quest.TargetValue())));
  // The bar stops at full but the text does not: 130 for a target of 100 reads "130 / 100".
  progressBar->Set(quest.Proportion(), Format("{0} / {1}", N0(quest.CurrentValue()), N0(quest.TargetValue())));
  progressBar->fill.color = daily ? theme::kSky : theme::kMint;
  rewardIcon->SetSprite(ResourceManager::Icon(CurrencyOf(quest.Spec.reward_type)));
  rewardAmount->SetText(N0(quest.Spec.reward_value));
  // An open quest shows neither button nor stamp, a completed one the button, a claimed one the
  // stamp.
  buttonComplete->SetActive(claimable);
  claimedStamp->SetActive(claimed);
}

void QuestItemUI::OnClickButton() {
  if (BindedData && !BindedData->TryGetReward()) GameUIManager::ShowAlert(ToLocalizedString("local_26"));
  // TryGetReward stops following the counter and raises no signal of its own, so the row must be
  // refreshed by hand to show the claim.
  UpdateView();
}
