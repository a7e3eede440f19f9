/*
 * Builds a wheel of six cells, draws one by weight, turns the wheel to it and pays. The draw is
 * made on the click, and the spin merely leads to it. While prize is set, a reward is still owed;
 * Grant clears it, reached from the end of the spin or from Close, whichever comes first. Closing
 * the reward ends the mini game, and this popup too if it is still open.
 */
#include "minigames/bee/PopupRoulette.h"

#include "core/ResourceManager.h"
#include "core/util/Utils.h"
#include "data/PlayerDataManager.h"
#include "data/spec/Options.h"
#include "minigames/Stagecraft.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupReward.h"

namespace {

constexpr float kCellDegrees = 60;
// Eight turns and the angle at which the first cell lies under the pointer.
constexpr float kFirstCellStop = 3210;
constexpr float kSpinSeconds = 3.5f;
constexpr float kCellRadius = 150;

float StopAngle(int cell) { return kFirstCellStop + kCellDegrees * static_cast<float>(cell); }
float CellOption(std::string_view name, int cell) { return Option(fmt::format("ROULLETTE_{}_{}", name, cell)); }

}  // namespace

void RoulletteElement::Awake() {
  View(node()).With({
      kit::Label({}, theme::OneLine(theme::kHeading)).Size(150, 36).Offset({0, 32}).As(FIELD(amountText)),
      kit::Picture(ResourceManager::Icon(rewardType), 64).Offset({0, -24}),
  });
}

void RoulletteElement::Init(int index) {
  const auto footPrints = static_cast<float>(Player().FootPrint());
  // The amount grows in a straight line: a base of 100 and a factor of 0.5 would give 120 for 40
  // paw prints.
  rewardAmount = SaturateCast<int64_t>(CellOption("BASE", index) + CellOption("MUL", index) * footPrints);
  amountText->SetText(N0(rewardAmount));
}

void PopupRoulette::Build() {
  const View wheel = stage::Prop("roulette_wheel").As(FIELD(body));
  for (int cell = 0; cell < kCells; ++cell) {
    // Turned back by its own stop angle, a cell stands upright under the pointer once the wheel
    // reaches that angle. Cell 0 sits at 120 degrees, and a turn of 3210, which is 330 past full
    // turns, brings it to 90, the top.
    const float turn = -StopAngle(cell);
    const CurrencyType type = cell % 2 == 0 ? CurrencyType::Heart : CurrencyType::Jewel;
    wheel.With({View()
                    .Offset(Direction(90 + turn) * kCellRadius)
                    .Rotated(turn)
                    .Add<RoulletteElement>(type)
                    .Bind(roulletteElements[cell])});
  }
  Window("roulette_title", {.ribbon = kit::Ribbon::Orange})
      .Column({
          kit::Label("roulette_content"),
          View().Size(520, 540).With({View().Offset({0, -14}).With(
              {wheel, stage::Prop("roulette_hub"), stage::Prop("roulette_pointer", {0, 258}).As(FIELD(head))})}),
          kit::Button("roulette_spin").As(FIELD(buttonSpin)).OnClick(this, &PopupRoulette::OnClickSpin),
      })
      .With({stage::Confetti().Offset({0, 260})});
}

void PopupRoulette::Open() {
  rotated = false;
  Popup::Open();
  kit::SetStyle(*buttonSpin, kit::Primary);
  tween::PopIn(buttonSpin->node());
  for (int cell = 0; cell < kCells; ++cell) roulletteElements[cell]->Init(cell);
}

void PopupRoulette::Close() {
  Popup::Close();
  // Closed in mid-spin, it pays at once: later, its reward could turn up in the middle of another game.
  if (!prize) return;
  // Left running, the tween would call Grant at its end, with prize already null.
  tween::Kill(*body);
  Grant();
}

void PopupRoulette::OnClickSpin() {
  if (std::exchange(rotated, true)) return;
  kit::SetStyle(*buttonSpin, kit::Quiet);
  std::array<float, kCells> weights{};
  for (int cell = 0; cell < kCells; ++cell) weights[cell] = CellOption("PROB", cell);
  // A negative index falls back to cell 0.
  const int picked = std::max(Utils::GetRandomProbIndex(weights), 0);
  prize = roulletteElements[picked];

  const auto turn = [this](float degrees) {
    body->rotation = degrees;
    // The pointer is flicked aside by the peg between two cells.
    constexpr float kFlick = 22;
    // Just past a multiple of 60 the pointer leans by 22 degrees, and 22 degrees later it is
    // upright again. The stops lie 30 degrees into a cell, as 3210 does, so it comes to rest
    // upright.
    head->rotation = -std::max(kFlick - std::fmod(degrees, kCellDegrees), 0.f);
  };
  // Starting from the remainder keeps a later spin going forward: from a rest at 3510 it starts at
  // 270 and turns 2940 degrees to cell 0, where 3510 itself would send it backwards.
  tween::To(
      *body, [this] { return std::fmod(body->rotation, 360.f); }, turn, StopAngle(picked), kSpinSeconds)
      .SetEase(Ease::OutCirc)
      .OnComplete([this] { Grant(); });
}

void PopupRoulette::Grant() {
  const RoulletteElement& cell = *std::exchange(prize, nullptr);
  PopupReward& reward = PopupReward::Show(cell.rewardType, cell.rewardAmount);
  const char* amountKey = cell.rewardType == CurrencyType::Jewel ? "shop_4" : "shop_5";
  reward.SetContent(Localized("popup_reward_content", Localized(amountKey, cell.rewardAmount)));
  Player().AddCurrency(cell.rewardType, cell.rewardAmount, "roullette");
  reward.OnClosed.ConnectOnce(this, [this] { OnRewardClosed(); });
}

void PopupRoulette::OnRewardClosed() {
  Hud().EndMiniGame();
  if (IsOpen()) OnClickClose();
}
