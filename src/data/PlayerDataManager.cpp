#include "data/PlayerDataManager.h"

#include <future>

#include "core/GameMain.h"
#include "core/Prelude.h"
#include "data/StoredRecord.h"
#include "engine/base/Worker.h"
#include "engine/storage/Preferences.h"
#include "server/NetRequests.h"

namespace {

engine::Worker& Encipherer() {
  static engine::Worker worker;
  return worker;
}

constexpr std::string_view kSaveKey = "playerdata";
constexpr int kFirstTool = 1;
constexpr int kFirstDog = 1;
// Each request puts the write off by a step, and sweeping up a full floor makes hundreds.
constexpr int kLongestSaveDelaySteps = 30;

// A copy that cannot be used is moved to a key of its own, where the next save does not overwrite it.
std::optional<PlayerData> ReadDeviceCopy(bool& unreadable) {
  std::string text = Preferences::GetString(kSaveKey);
  if (text.empty()) return std::nullopt;
  if (auto copy = StoredRecord::Read<PlayerData>(text); copy && copy->isValid) return copy;
  unreadable = true;

  std::string key = "playerdata_unreadable";
  for (int number = 2; Preferences::HasKey(key); ++number) key = Format("playerdata_unreadable_{0}", number);
  Preferences::SetString(key, std::move(text));
  Preferences::DeleteKey(kSaveKey);
  return std::nullopt;
}

}  // namespace

void PlayerDataManager::Initialize() {
  NetRequestGetUser::Post([this](const auto& reply) {
    if (reply) OnResponseGetUser(*reply);
    if (!Initialized) StartRoutine(AskAgainLater());
  });
}

void PlayerDataManager::OnResponseGetUser(const ResPacketGetUser& reply) {
  const PlayerData& server = reply.data;
  auto device = ReadDeviceCopy(deviceCopyUnreadable);
  if (server.isValid && (!device || device->gamePlayData.playTime < server.gamePlayData.playTime)) {
    Load(server);
  } else if (device) {
    Load(std::move(*device));
  } else if (reply.status_code == ResPacket::kOk) {
    LoadNewPlayer();
  }
  // Told once the load is made, which may be at a later attempt, since the copy set aside is not found again.
  if (Initialized && std::exchange(deviceCopyUnreadable, false)) {
    OnNotice.Raise(ToLocalizedString(server.isValid ? "save_unreadable_server" : "save_unreadable_new"));
  }
}

Routine PlayerDataManager::AskAgainLater() {
  co_await NetworkManager::RetryPause();
  // A token that the server does not accept would be refused for ever.
  NetworkManager::Instance().RenewToken([this] { Initialize(); });
}

void PlayerDataManager::LoadNewPlayer() {
  PlayerData::IsFirstLogin = true;
  PlayerData data(GameMain::ServerTime());
  data.toolDatas.push_back({.id = kFirstTool});
  data.staffDatas.emplace_back(kFirstDog, GameMain::ServerDateTime());
  Load(std::move(data));
}

void PlayerDataManager::Load(PlayerData data) {
  playerData = std::move(data);
  playerData.Initialize();
  playerData.UpdateTotals();

  SessionInterval = std::max(GameMain::ServerDateTime() - DateTime::FromUnixMilliseconds(LastLogin()), TimeSpan());
  SetLastLogin(GameMain::ServerTime());
  AddTimeAwayIncome(SessionInterval);
  Initialized = true;
}

void PlayerDataManager::Save(bool requestServer) {
  if (!Initialized || NetworkManager::Instance().NetworkStopped()) return;
  if (requestServer) SendToServer(playerData.SavedForm());
  ++saveExecution;
  if (!saveRoutine.Running()) saveRoutine = StartRoutine(SaveRoutine());
}

void PlayerDataManager::SendToServer(const PlayerData& saved) {
  NetRequestSetUser::Post(
      [](const auto& reply) {
        if (reply) return;
        // A sign-in elsewhere, on a second device or after a reinstall, takes this run's token: without a fresh one
        // every later save would be refused as well. What goes again is the player as they are now, so that a save
        // that failed late cannot take the place of a newer one that has gone meanwhile.
        NetworkManager::Instance().RenewToken([] {
          if (Exists() && Initialized) NetRequestSetUser::Post({}, Instance().playerData.SavedForm());
        });
      },
      saved);
}

Routine PlayerDataManager::SaveRoutine() {
  int steps = 0;
  for (; saveExecution > 1 && steps < kLongestSaveDelaySteps; ++steps) {
    --saveExecution;
    co_await WaitFixedStep();
  }
  saveExecution = 1;
  if (steps == 0) {
    StoreDeviceCopy(StoredRecord::Write(playerData.SavedForm()));
    co_return;
  }
  // A burst of changes goes on as a rule, and a rich player's save takes a good part of a frame to encipher; so that
  // is done beside the frame, and the copy is stored at the next step.
  std::future<std::string> record =
      Encipherer().Run([saved = playerData.SavedForm()] { return StoredRecord::Write(saved); });
  co_await WaitFixedStep();
  StoreDeviceCopy(record.get());
}

void PlayerDataManager::FlushSave() {
  if (!saveRoutine.Running()) return;
  // Or what it is enciphering, which is older, would be stored over this.
  saveRoutine.Stop();
  StoreDeviceCopy(StoredRecord::Write(playerData.SavedForm()));
}

void PlayerDataManager::StoreDeviceCopy(std::string record) {
  if (!NetworkManager::Instance().NetworkStopped()) Preferences::SetString(kSaveKey, std::move(record));
}
