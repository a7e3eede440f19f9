#include "measure/BusyGame.h"

#include "cats/WatingSystem.h"
#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "data/PlayerDataManager.h"
#include "data/spec/SpecDataManager.h"
#include "drive/SavedGame.h"
#include "engine/render/Stage.h"
#include "measure/Gauges.h"
#include "world/EntityBound.h"
#include "world/pickups/DroppedCurrency.h"
#include "world/trash/TrashController.h"

namespace {

constexpr int kCats = 30;
constexpr int kTrash = 30;
constexpr int kPickups = 100;
// Long enough for the first cats to walk in.
constexpr double kSecondsToFill = 40;
// The title is drawn only now and then, which is enough to load what it shows.
constexpr int kFramesBetweenLooks = 30;

// A cat that the player has not met would open a window.
void FurnishedAndKnown(PlayerData& player) {
  SavedGame::Furnished(player);
  for (const CustomerSpecData& row : SpecDataManager::GetCustomerSpecDatas()) player.AddCollection(row.id);
}

int CatCount() {
  const WatingSystem& cats = *GameMain::Instance().watingSystem;
  return static_cast<int>(cats.waitingCustomerList.size() + cats.inClassCustomerList.size());
}

}  // namespace

BusyGame::BusyGame(Driver::Options options) {
  options.game.profile = profile_.path();
  options.prepare = [] { SavedGame::Install(FurnishedAndKnown); };
  options.frame = [this](double seconds) { RunFrame(seconds); };
  driver_.emplace(options);
  Stage::onUnfinished = [this](const Node& node) { unfinished_ |= watched_ && node.IsUnder(*watched_); };
  while (!GameMain::initialized) {
    Draw(1);
    driver_->Wait(Time::kFixedStep * kFramesBetweenLooks);
  }
  driver_->UntilPlaying();
  Skip(kSecondsToFill);
}

BusyGame::~BusyGame() { Stage::onUnfinished = {}; }

BusyGame::Frames BusyGame::Draw(int count, std::function<void()> action) {
  action_ = std::move(action);
  drawing_ = true;
  for (int frame = 0; frame < count; ++frame) {
    TopUp();
    driver_->Step();
  }
  drawing_ = false;
  return std::exchange(frames_, {});
}

std::string BusyGame::Census() {
  return fmt::format("{} cats, {} pieces of trash, {} pickups and {} dogs", CatCount(),
                     TrashController::trashesOnField.size(), DroppedCurrency::onField.size(),
                     Player().playerData.staffDatas.size());
}

void BusyGame::Skip(double seconds) {
  driver_->WaitFor(
      [] {
        TopUp();
        return false;
      },
      seconds);
  // Or the driver's record of every frame would count as the game's memory.
  driver_->TakeStats();
}

void BusyGame::RunFrame(double seconds) {
  if (!drawing_) return Loop::Step(seconds);
  const Stopwatch watch;
  if (action_) std::exchange(action_, {})();
  unfinished_ = false;
  Loop::Step(seconds, Stage::Draw);
  frames_.workMs.push_back(watch.CpuMs());
  frames_.unfinished += unfinished_ ? 1 : 0;
  frames_.mostDrawCalls = std::max(frames_.mostDrawCalls, Stage::LastDrawCalls());
  Gpu::Present();
}

// One of each a frame, all in the hall, where the camera is.
void BusyGame::TopUp() {
  if (!GameMain::initialized) return;
  if (CatCount() < kCats) GameEventManager::Send(WorldEvent::SPAWN_CUSTOMER, "");
  if (std::ssize(TrashController::trashesOnField) < kTrash) GameMain::Instance().SpawnTrash("main");
  if (std::ssize(DroppedCurrency::onField) < kPickups) {
    DroppedCurrency::Drop(Random::Value() < 0.5f ? CurrencyType::Heart : CurrencyType::FootPrint, 1,
                          EntityBound::Main().Random(), &EntityBound::Main(), false);
  }
}
