/*
 * Deals with whatever covers the world, one window or mini-game at a time. Answer waits for the
 * window to settle, runs the steps that its type needs, taps the one button that ButtonFor names,
 * and calls Close if the window is still on top. Since a tap can close the window or open another,
 * what is on top is asked again rather than remembered.
 */
#include "drive/player/PlainPlayer.h"
#include "data/PlayerDataManager.h"
#include "drive/Driver.h"
#include "drive/player/Pantry.h"
#include "guests/quiz/PopupMathMan.h"
#include "minigames/MiniGamePanel.h"
#include "ui/popup/PopupManager.h"

namespace {

using Type = Popup::Type;

constexpr double kSpinSeconds = 15;
constexpr int kMostPunches = 40;

// The windows that take one tap, and its button. Any other window is only closed.
const std::map<Type, std::string_view> kAnswers{
    {Type::OrderDetail, "buttonReward"}, {Type::Employee, "button"},        {Type::FrontDesk, "buttonCollect"},
    {Type::BeachDesk, "buttonCollect"},  {Type::Scratcher, "normalButton"}, {Type::FoodTable, "normalButton"},
    {Type::Catnip, "normalButton"},      {Type::Cleaning, "button"},        {Type::PaperDesk, "button"},
    {Type::FlowerBed, "button"},         {Type::Refrigerator, "button"},    {Type::FlowerPot, "button"},
    {Type::WaterPool, "button"},         {Type::RebirthPlant, "button"},    {Type::SalesPerson, "buttonFreeReward"},
    {Type::Penguin, "buttonReward"},     {Type::Corgi, "buttonPlay"},       {Type::Quest, "buttonComplete"},
};

// Compares addresses only, so it can be asked about a window that may have closed.
bool IsOnTop(const Popup& window) { return PopupManager::Newest() == &window; }

std::string NextPassCell() {
  const GamePlayData& play = GamePlay();
  // The normal track is emptied before the special one: with 3 rewarded at level 5 the next cell
  // is normal_4.
  if (play.passNormalRewardedLevel < play.passLevel) return fmt::format("normal_{}", play.passNormalRewardedLevel + 1);
  return play.passSpecialRewardedLevel < play.passLevel ? fmt::format("special_{}", play.passSpecialRewardedLevel + 1)
                                                        : "";
}

// An empty answer means that there is nothing to tap, and the window is only closed.
std::string ButtonFor(Type type) {
  if (type == Type::Pass) return NextPassCell();
  if (type == Type::Attendance && GamePlay().IsDifferentDateFromFirstAttendance()) {
    return fmt::format("day_{}", Player().GetFirstAttendanceCount() + 1);
  }
  // With no row to serve, this falls through to the table, which has no entry for Cooking.
  if (const auto row = type == Type::Cooking ? Pantry::ServeableRow() : std::nullopt) {
    return fmt::format("cookSlot{}/buttonOrder", *row);
  }
  return kAnswers.contains(type) ? std::string(kAnswers.at(type)) : "";
}

}  // namespace

// A reward that opens over the window is closed in the next turn, and then the window is answered again.
void PlainPlayer::Answer(Popup& window) {
  hands_.Look();
  // The game ran on during the pause, so the window may have gone or been covered.
  if (!IsOnTop(window)) return;
  const Type type = window.popupType();
  if (type == Type::MathMan) AnswerQuiz();
  if (type == Type::CowWoman) SellCrops();
  // The wait ends when the wheel's window is no longer on top, or after 15 seconds.
  if (type == Type::Roulette && hands_.Tap("buttonSpin"))
    driver_.WaitFor([&] { return !IsOnTop(window); }, kSpinSeconds);
  if (const std::string button = ButtonFor(type); !button.empty()) hands_.Tap(window.node().name + "/" + button);
  if (IsOnTop(window)) Close(window);
}

void PlainPlayer::Close(Popup& window) {
  const std::string& name = window.node().name;
  // The first button that can be tapped ends the search; the blocker and then the window itself
  // are the last resorts.
  if (hands_.TapAny({name + "/buttonClose", name + "/buttonConfirm", name + "/buttonNegative"})) return;
  if (!hands_.Tap(PopupManager::Blocker())) hands_.Tap(window.node());
}

void PlainPlayer::AnswerQuiz() {
  const Question& asked = PopupManager::Get<PopupMathMan>().Asked();
  // Buttons count from 0, so an answer that is third among the choices is buttonAnswer2.
  hands_.Tap(fmt::format("buttonAnswer{}", std::ranges::find(asked.choices, asked.answer) - asked.choices.begin()));
  hands_.Tap("PopupMathMan/buttonFreeReward");
}

void PlainPlayer::SellCrops() {
  if (!Pantry::WorthGoingToMarket()) return;
  for (int crop = 1; crop <= Pantry::kCropKinds; ++crop) {
    // One tap for each spare crop, and none where Spare is 0.
    hands_.Drum(fmt::format("PopupCowWoman/item{}/buttonPlus", crop), Pantry::Spare(crop));
  }
  hands_.Tap("PopupCowWoman/buttonSell");
}

// Punches at the bees without aiming. The other games it only leaves.
void PlainPlayer::PlayMiniGame() {
  hands_.Look();
  if (hands_.Tap("MiniGame/buttonConfirm")) {
    // Ends as soon as the button cannot be tapped, and after 40 punches at the latest.
    for (int punch = 0; punch < kMostPunches && Driver::CanTap("buttonPunch"); ++punch) hands_.Tap("buttonPunch");
    hands_.Look();
  } else {
    hands_.TapAny({"buttonFinishGame", "buttonExit", "exitButton"});
  }
}
