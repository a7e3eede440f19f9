#include "break/Monkey.h"

#include "break/Process.h"
#include "core/GameMain.h"
#include "data/PlayerDataManager.h"
#include "engine/input/PointerRouter.h"
#include "minigames/MiniGamePanel.h"
#include "services/sharing/SocialButton.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"
#include "world/WorldCamera.h"

namespace {

constexpr double kSecondsToGetOut = 180;
constexpr double kSecondsBetweenTries = 0.3;
constexpr double kLongestAbsence = 20 * 24 * 3600;

bool Quits(const Node& node) {
  return node.name == "buttonQuit" || node.name == "quitButton" ||
         (node.name == "buttonPositive" && Sight::NameOf(node).find("PopupExitGame") != std::string::npos);
}

bool Anything(const Node&) { return true; }
// Quitting ends the run, and a photograph takes as long as a thousand moves.
bool Cheap(const Node& node) {
  return !Quits(node) && node.name != "buttonScreenShot" && !node.GetInParents<SocialButton>();
}

bool Closes(const Node& node) {
  return std::ranges::any_of(std::array{"Close", "close", "Exit", "exit", "Cancel", "cancel"},
                             [&](const char* word) { return node.name.find(word) != std::string::npos; });
}

// The name of what lies between the player and the world; empty when nothing does.
std::string Cover() {
  if (const Popup* window = PopupManager::Newest()) return std::string(Popup::NameOf(window->popupType()));
  if (PopupManager::IsAnyOpened()) return "a sheet";
  if (MiniGamePanel::IsOpened) return "a mini-game";
  if (GameMain::Instance().IsFadeOn()) return "the shade";
  // A locked place has a card in its middle, which is no cover.
  const Node* hit = PointerRouter::HitTest(Screen::Size() * Vec2{0.5f, 0.75f});
  return hit && hit->OnCanvas() && !Driver::CanTap("buttonSettings") ? Sight::NameOf(*hit) : "";
}

// Empty when the player is free in the hall.
std::string Obstacle() {
  if (std::string cover = Cover(); !cover.empty()) return cover + " is in the way";
  if (WorldCamera::X != 0 || WorldCamera::Y != 0) return "swipes do not lead to the hall";
  if (!Hud().CurrencyCanvas->Enabled() || !Driver::Shown("hertUIRoot")) return "the counters are hidden";
  for (const char* button : {"buttonOrder", "buttonSettings"}) {
    if (!Driver::CanTap(button)) return Sight().WhyNotTappable(button);
  }
  return Hud().CanProcess() ? "" : "the tutorial still locks the menu";
}

}  // namespace

void Monkey::Move() {
  static constexpr std::pair<size_t, void (Monkey::*)()> kMovesInAThousand[] = {
      {740, &Monkey::TapSomething}, {120, &Monkey::TapAnywhere}, {100, &Monkey::SwipeAnywhere},
      {35, &Monkey::PressKey},      {5, &Monkey::GoAway},
  };
  Process::StillAlive();
  size_t roll = dice_.Below(1000);
  const auto* move = kMovesInAThousand;
  for (; roll >= move->first; ++move) roll -= move->first;
  (this->*move->second)();
  if (dice_.OneIn(6)) Pause(dice_.Magnitude(0.02, dice_.OneIn(30) ? 20 : 1));
  CheckBalances();
}

void Monkey::CheckBalances() {
  if (!PlayerDataManager::Initialized) return;
  const PlayerData& player = Player().playerData;
  const GamePlayData& play = player.gamePlayData;
#define BALANCE(member) std::pair<std::string_view, int64_t>(#member, member)
  for (const auto& [name, amount] :
       {BALANCE(player.heart), BALANCE(player.jewel), BALANCE(player.clam), BALANCE(player.footPrint),
        BALANCE(player.seasonalPoint), BALANCE(player.passPoint), BALANCE(player.inFront), BALANCE(player.inFrontClam),
        BALANCE(player.freeAdCoupon), BALANCE(player.fieldData.trashOnField), BALANCE(play.catnipBoostCount),
        BALANCE(play.corgiCoupon)}) {
    if (amount < 0) throw std::runtime_error(fmt::format("{} is {}", name, amount));
  }
#undef BALANCE
  for (const GameItem& item : player.inventory.gameItems) {
    if (item.amount < 0) throw std::runtime_error(fmt::format("there are {} of item {}", item.amount, item.id));
  }
}

void Monkey::CheckSave() {
  if (!PlayerDataManager::Initialized) return;
  const std::string saved = ToJson(Player().playerData.SavedForm());
  PlayerData loaded = FromJson<PlayerData>(saved).value();
  loaded.Initialize();
  const std::string again = ToJson(loaded.SavedForm());
  if (again == saved) return;
  constexpr size_t kContext = 60;
  const size_t at = std::ranges::mismatch(saved, again).in1 - saved.begin();
  const size_t from = at - std::min(at, kContext);
  throw std::runtime_error(fmt::format("a load changes the save: {} becomes {}", saved.substr(from, 2 * kContext),
                                       again.substr(from, 2 * kContext)));
}

void Monkey::FindWayOut() {
  Note("# looking for the way out");
  Process::StillAlive();
  CheckSave();
  if (Driver::CanTap("inputYear")) ClearAgeGate();
  if (!GameMain::initialized || Driver::Shown("FirstLoad")) driver_.PassTitle();
  const double deadline = Time::Now() + kSecondsToGetOut * (GamePlay().tutorialFinished ? 1 : 3);
  for (std::string obstacle; !Loop::Quitting(); StepTowardsHall()) {
    obstacle = GamePlay().tutorialFinished ? Obstacle() : "the tutorial does not end";
    if (obstacle.empty()) return Note("# found it");
    if (Time::Now() > deadline) throw std::runtime_error("no way out: " + obstacle);
  }
}

void Monkey::ClearAgeGate() {
  constexpr int kMostDigits = 4;
  for (const char* field : {"inputYear", "inputMonth", "inputDay"}) {
    driver_.Tap(field);
    for (int digit = 0; digit < kMostDigits; ++digit) {
      Input::PressKey(Key::Backspace);
      driver_.Step();
    }
  }
}

void Monkey::StepTowardsHall() {
  Process::StillAlive();
  // The finger may point at something that a window hides.
  if (driver_.FollowTutorial() && !dice_.OneIn(10)) return;
  const bool away = WorldCamera::X != 0 || WorldCamera::Y != 0;
  // A swipe goes through what the tutorial lays over the world, as a player would find.
  if (!Cover().empty() && !(away && dice_.OneIn(2))) {
    if (dice_.OneIn(5) || !TapOne(Closes)) TapOne(Cheap);
  } else if (away) {
    const Vec2 middle = Screen::WindowSize() / 2;
    const Vec2 reach = middle * Vec2{0.5f * WorldCamera::X, -0.5f * WorldCamera::Y};
    Swipe(middle - reach, middle + reach, Driver::kSwipeSeconds);
  }
  Pause(kSecondsBetweenTries);
  CheckBalances();
}

std::optional<Monkey::Target> Monkey::Choose(bool (*wanted)(const Node&)) {
  const Sight sight;
  std::vector<std::pair<double, Node*>> ranked;
  for (Node* node : sight.Reactive()) {
    if (wanted(*node)) ranked.emplace_back(dice_.Between(0, std::sqrt(1 + taps_[node->name])), node);
  }
  std::ranges::sort(ranked, {}, [](const auto& entry) { return entry.first; });
  for (const auto& [rank, node] : ranked) {
    if (const auto point = sight.MiddleTapPoint(*node)) return Target{node, Screen::ToWindow(*point)};
  }
  return std::nullopt;
}

bool Monkey::TapOne(bool (*wanted)(const Node&)) {
  const auto target = Choose(wanted);
  if (!target) return false;
  ++taps_[target->node->name];
  Note(fmt::format("# {}\ntap {} {}", Sight::NameOf(*target->node), target->point.x, target->point.y));
  driver_.Tap(target->point);
  return true;
}

Vec2 Monkey::Anywhere() {
  return Screen::WindowSize() * Vec2{static_cast<float>(dice_.Between(0, 1)), static_cast<float>(dice_.Between(0, 1))};
}

void Monkey::TapSomething() {
  if (!TapOne(dice_.OneIn(100) ? Anything : Cheap)) TapAnywhere();
}

void Monkey::TapAnywhere() {
  const Vec2 point = Anywhere();
  Note(fmt::format("tap {} {}", point.x, point.y));
  driver_.Tap(point);
}

void Monkey::Swipe(Vec2 from, Vec2 to, double seconds) {
  Note(fmt::format("swipe {} {} {} {} {}", from.x, from.y, to.x, to.y, seconds));
  driver_.Swipe(from, to, seconds);
}

void Monkey::SwipeAnywhere() {
  const Vec2 from = Anywhere();
  const Vec2 to = Anywhere();
  Swipe(from, to, dice_.Magnitude(0.02, 0.4));
}

void Monkey::PressKey() {
  static constexpr const char* kWords[] = {"1", "12", "1990", "-3", "Tom", "<b>{0}", "ねこ", "%s'\"\\"};
  if (Input::TextTarget() && !dice_.OneIn(4)) {
    const std::string word = dice_.Pick(kWords);
    Note("type " + word);
    driver_.Type(word);
  } else {
    Note("back");
    driver_.Back();
  }
}

void Monkey::GoAway() {
  const double seconds = dice_.Magnitude(1, dice_.OneIn(10) ? kLongestAbsence : kLongestAbsence / 20);
  Note(fmt::format("away {}", seconds));
  driver_.Away(seconds);
}

void Monkey::Pause(double seconds) {
  Note(fmt::format("wait {}", seconds));
  driver_.Wait(seconds);
}

void Monkey::Note(const std::string& line) { journal_ << line << std::endl; }
