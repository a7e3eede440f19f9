/*
 * Draws one reward cell of the pass and hands out its reward when tapped. A cell stores just its
 * level and track; its state is worked out afresh from the saved pass level and the track's last
 * claimed level. A tap goes through OnClickCell, which refuses with an alert or passes on to
 * ProcessReward. That records the claim, gives the reward and redraws the cell. The rewards come
 * from a fixed table indexed by level and track.
 */
#include "shop/pass/CellPass.h"

#include "core/ResourceManager.h"
#include "data/PlayerDataManager.h"
#include "shop/store/PackageItem.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupReward.h"

namespace {

// An amount of a currency, or a costume.
struct Reward {
  // Stays at its default for a costume and is not read then; IsSkin decides which fields count.
  CurrencyType currency{};
  // For a costume, its number.
  int count = 0;
  eSkinType skin = eSkinType::None;

  bool IsSkin() const { return skin != eSkinType::None; }
  // The costume's number is held in count, so the key is only meaningful when IsSkin is true.
  std::string Key() const { return SkinKey{skin, count}.ToString(); }
};

constexpr Reward Feet(int count) { return {CurrencyType::FootPrint, count}; }
constexpr Reward Jewels(int count) { return {CurrencyType::Jewel, count}; }
constexpr Reward Skin(eSkinType type, int number) { return {.count = number, .skin = type}; }

// By level from 1, then by track.
constexpr Reward kRewards[GamePlayData::kPassMaxLevel][2]{
    {Feet(5), Skin(eSkinType::Cat, 1)},   {Jewels(20), Skin(eSkinType::Dog, 1)},
    {Feet(6), Skin(eSkinType::Extra, 1)}, {Jewels(30), Feet(20)},
    {Feet(7), Skin(eSkinType::Cat, 6)},   {Jewels(40), Skin(eSkinType::Dog, 4)},
    {Feet(8), Skin(eSkinType::Extra, 4)}, {Jewels(50), Feet(20)},
};

// Levels count from 1 and rows from 0: level 3 on the special track reads kRewards[2][1], the
// first Extra costume. The level is not checked, so it must lie between 1 and kPassMaxLevel.
const Reward& RewardOf(int level, CellPass::Track track) { return kRewards[level - 1][static_cast<int>(track)]; }

}  // namespace

View CellPass::Make(int level, Track track) {
  const std::string name = fmt::format("{}_{}", track == Track::Normal ? "normal" : "special", level);
  return View().Named(name).Add<CellPass>(level, track);
}

// The marks for every state are made here once, and UpdateView switches them on and off. The goods
// are drawn from the level and track given to the constructor, so they never need redrawing.
void CellPass::Awake() {
  kit::Pressable(View(node()).Height(kHeight).With({
                     Goods().Justified(Align::Center).Fill().As(FIELD(defaultRoot)),
                     kit::Picture("icon_check", 44).At(anchor::kRight, {-8, 0}).As(FIELD(rewardedRoot)),
                     kit::Picture("icon_lock", 26).At(anchor::kTopRight, {-6, -6}).As(FIELD(lock)),
                     kit::Picture("ui_badge").CenteredAt(anchor::kTopRight, {-8, -8}).As(FIELD(notificationRoot)),
                 }))
      .OnClick(this, &CellPass::OnClickCell);
}

View CellPass::Goods() const {
  const Reward& reward = RewardOf(cellLevel, cellType);
  if (!reward.IsSkin()) {
    return kit::Row({kit::Picture(ResourceManager::Icon(reward.currency), 52),
                     kit::Words(N0(reward.count), theme::Sized(theme::kNumber, 30))});
  }
  const auto figure = [&](int index, float edge) {
    return kit::Picture(PackageItem::Preview(reward.Key(), index), edge);
  };
  // The main figure, number 0, stands larger in the middle with 1 and 2 at its sides.
  return kit::Row({figure(1, 56), figure(0, 72), figure(2, 56)}).Spacing(0);
}

// Returns a reference into the saved data, so ProcessReward can write the claim through it. Each
// track has its own counter, and claiming on one leaves the other alone.
int& CellPass::RewardedLevel() const {
  return cellType == Track::Normal ? GamePlay().passNormalRewardedLevel : GamePlay().passSpecialRewardedLevel;
}

// With the pass at level 5 and level 3 claimed last, cells 1 to 3 are Rewarded, 4 and 5
// Rewardable, and 6 onwards Unreached.
CellPass::State CellPass::state() const {
  if (cellLevel > GamePlay().passLevel) return State::Unreached;
  return RewardedLevel() >= cellLevel ? State::Rewarded : State::Rewardable;
}

void CellPass::UpdateView() {
  const bool rewardable = state() == State::Rewardable;
  const bool rewarded = state() == State::Rewarded;
  View(node()).Background(rewardable ? "ui_outlined" : "ui_round", rewardable
                                                                       ? Lerp(theme::kYellow, theme::kWhite, 0.4f)
                                                                       : theme::kWhite.WithAlpha(rewarded ? 0.5f : 1));
  defaultRoot->alpha = rewarded ? 0.4f : 1;
  rewardedRoot->SetActive(rewarded);
  notificationRoot->SetActive(rewardable);
  lock->SetActive(state() == State::Unreached);
}

void CellPass::OnClickCell() {
  const auto refuse = [](std::string_view key) { GameUIManager::ShowAlert(ToLocalizedString(key)); };
  if (state() == State::Unreached) return refuse("pass_is_unreached");
  if (state() == State::Rewarded) return refuse("pass_already_rewarded");
  // The counter keeps just the highest claimed level. If level 5 could be taken straight after 3,
  // level 4 would count as claimed without its reward being given.
  if (cellLevel != RewardedLevel() + 1) return refuse("ui_alert_prev_reward_first");
  ProcessReward();
}

void CellPass::ProcessReward() {
  // Noted first, because jewels and costumes save to the server at once.
  RewardedLevel() = cellLevel;
  const Reward& reward = RewardOf(cellLevel, cellType);
  if (reward.IsSkin()) {
    Player().AddSkin(reward.skin, reward.count);
    // AddSkin is followed by this signal by hand, so that views listening for currency changes
    // refresh after a costume too.
    PlayerDataManager::OnUpdateCurrency.Raise();
    PopupReward::Show(PackageItem::Preview(reward.Key()), ToLocalizedString("package_" + reward.Key()));
  } else {
    Player().AddCurrency(reward.currency, reward.count, "pass_reward");
    PopupReward::Show(reward.currency, reward.count);
  }
  // Redrawing this cell is enough: the claim moves the counter by one, which changes no other
  // cell's state.
  UpdateView();
}
