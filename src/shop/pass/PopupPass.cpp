/*
 * Lays out the pass window: a points bar on top, and below it a ladder of medals between two
 * columns of reward cells. The ladder and the columns are separate layouts, and they line up
 * because both take their distances from the constants below. Build makes everything once and
 * collects the cells; UpdateView then refreshes the bar, the yellow rail, the cells and the medals
 * from the saved data. It runs on opening and whenever pass points change.
 */
#include "shop/pass/PopupPass.h"

#include "data/PlayerDataManager.h"
#include "shop/pass/CellPass.h"
#include "shop/pass/PassPack.h"
#include "ui/widgets/NotificationView.h"

namespace {

constexpr int kLevels = GamePlayData::kPassMaxLevel;
constexpr float kCellGap = 8;
// From the middle of one cell to the middle of the next: 78 + 8 = 86. The medals use the same
// step.
constexpr float kStep = CellPass::kHeight + kCellGap;
constexpr float kTrackPadding = 10;
constexpr float kTrackTitle = 36;
constexpr float kRailWidth = 16;
// From the top of the tracks to the middle of their first cells.
constexpr float kFirstLevelDepth = kTrackPadding + kTrackTitle + kCellGap + CellPass::kHeight / 2;
// The rail starts this far above the first medal. Level 1 is 60 along the rail, level 2 is 146 and
// level 8 is 662.
constexpr float kRailLead = 60;

// From the top of the rail to a level's medal.
float RailLength(int level) { return level == 0 ? 0 : kRailLead + kStep * static_cast<float>(level - 1); }

// The title height, gap and padding used here are the ones summed in kFirstLevelDepth. Changing
// one here without its constant would shift the cells away from their medals.
View Track(CellPass::Track track, std::string_view titleKey, Color color) {
  const View column = kit::Column({kit::Label(titleKey, theme::OneLine(theme::kBody)).Height(kTrackTitle)});
  for (int level = 1; level <= kLevels; ++level) column.With({CellPass::Make(level, track)});
  return column.Spacing(kCellGap)
      .Padding(kTrackPadding)
      .Background("ui_round", Lerp(color, theme::kWhite, 0.35f))
      .Width(256);
}

}  // namespace

void PopupPass::Build() {
  Window("pass_title", {.width = 660, .ribbon = kit::Ribbon::Lilac})
      .Column({
          BuildHeader(),
          kit::Row({
                       Track(CellPass::Track::Normal, "pass_track_normal", theme::kMint),
                       BuildLadder().Grow(),
                       Track(CellPass::Track::Special, "pass_track_special", theme::kLilac),
                   })
              .Spacing(0)
              .Aligned(Align::Stretch),
      });
  BuildDescription().Into(node());
  // Must follow the window's layout, since it gathers the cells of both tracks from the finished
  // node tree.
  cells = node().GetAll<CellPass>();
  PlayerDataManager::OnUpdatePassPoint.Connect(this, &PopupPass::UpdateView);
}

View PopupPass::BuildHeader() {
  return kit::Row({
      kit::Picture("icon_pass", 72),
      kit::Column(
          {kit::Label("pass_points", theme::Left(theme::kSmall)), kit::Bar(theme::kYellow).As(FIELD(pointGauge))})
          .Spacing(kit::kTightGap)
          .Grow(),
      kit::Pressable(kit::Stack({kit::Picture("icon_question", 52)}).Size(72, 72))
          .Named("buttonInfo")
          .OnClick(this, &PopupPass::OnClickDesc),
  });
}

View PopupPass::BuildLadder() {
  const auto rail = [](Color color) {
    // The first cell's middle lies 10 + 36 + 8 + 39 = 93 below the top, so the rail starts at 60 -
    // 93 = -33, that is 33 down.
    return View()
        .Background("ui_pill", color)
        .Size(kRailWidth, RailLength(kLevels))
        .At(anchor::kTop, {0, kRailLead - kFirstLevelDepth});
  };
  // Two rails of the same place and length: the stone one stays whole, and the yellow one is cut
  // to the player's level in UpdateGauge.
  const View ladder = View().With({rail(theme::kStone), rail(theme::kYellow).As(FIELD(levelGauge))});
  for (int level = 1; level <= kLevels; ++level) {
    // Medals are added in level order, so levelBackgrounds[0] belongs to level 1.
    const View medal = kit::Stack(
        {kit::Picture().Bind(levelBackgrounds.emplace_back()), kit::Words(std::to_string(level), theme::kNumber)});
    // RailLength cancels the lead for level 1, giving -93, and level 2 lands at -179, one step
    // lower.
    ladder.With({medal.CenteredAt(anchor::kTop, {0, kRailLead - kFirstLevelDepth - RailLength(level)})});
  }
  return ladder;
}

View PopupPass::BuildDescription() {
  const View card =
      kit::Frame({}, {.width = 540})
          .Column({
              kit::Row({kit::Picture("specialguest05_00", 130), kit::Picture("icon_pass", 72)})
                  .Justified(Align::Center),
              kit::Label("pass_description"),
              kit::Button("confirm").Named("buttonCloseDesc").OnClick(this, [this] { descRect->SetActive(false); }),
          });
  // A tap on the dimmed backdrop closes the description just as its button does.
  return kit::Dim().With({card.As(FIELD(descCard))}).As(FIELD(descRect)).OnClick(this, [this] {
    descRect->SetActive(false);
  });
}

void PopupPass::Open() {
  Popup::Open();
  // Hides a description that was left showing when the window was last closed.
  descRect->SetActive(false);
  UpdateView();
  NotificationView::Hide("pass");
}

void PopupPass::UpdateView() {
  UpdateGauge();
  for (CellPass* cell : cells) cell->UpdateView();
  for (int index = 0; index < kLevels; ++index) {
    // Index 0 is level 1, so at pass level 3 the indexes 0 to 2 get the reached medal.
    levelBackgrounds[index]->SetSprite(index < GamePlay().passLevel ? "pass_medal" : "pass_medal_ahead");
  }
}

void PopupPass::UpdateGauge() {
  const int level = GamePlay().passLevel;
  // At level 0 the length is 0, so the yellow rail is hidden altogether.
  levelGauge->SetActive(level > 0);
  levelGauge->SetSize({kRailWidth, RailLength(level)});
  // At the top there is no next level to measure against, so the bar is simply shown full and the
  // division below is skipped.
  if (GamePlay().IsPassMaxLevel()) return pointGauge->Set(1, ToLocalizedString("pass_max"));
  const int64_t points = Player().PassPoint();
  const int need = PassPack::GetNeedPoint(level);
  // At level 2 the next level needs 14 points, so 7 points give 0.5 and "7/14". Without the casts,
  // integer division would leave the bar empty until it was full.
  pointGauge->Set(static_cast<float>(points) / static_cast<float>(need), Format("{0}/{1}", points, need));
}

void PopupPass::OnClickDesc() {
  descRect->SetActive(true);
  tween::PopIn(*descCard);
}
