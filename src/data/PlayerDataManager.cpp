#include "data/PlayerDataManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <future>
#include <sstream>

#include "core/GameMain.h"
#include "core/Prelude.h"
#include "data/StoredRecord.h"
#include "data/spec/FirstSteps.h"
#include "engine/base/Worker.h"
#include "engine/storage/Preferences.h"
#include "server/NetRequests.h"

namespace {

engine::Worker& Encipherer() {
  static engine::Worker worker;
  return worker;
}

constexpr std::string_view kSaveKey = "playerdata";
// The stamp of the server's copy as this device last knew it: as loaded, or as last saved there.
constexpr std::string_view kServerStampKey = "playerdata_server";
// And of the last that it sent there, whose reply may never have come.
constexpr std::string_view kSentStampKey = "playerdata_server_sent";
// The moments at which the runs whose saves it sent there began, the latest last.
constexpr std::string_view kSentLoginsKey = "playerdata_server_logins";
constexpr size_t kMostSentLogins = 16;
using FirstSteps::kFirstDog;
using FirstSteps::kFirstTool;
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

// Tells one state of the server's copy from another without comparing it all: every load stamps the model with the
// moment when it began, and the play time counts on from there, so no two devices make the same stamp.
std::string StampOf(const PlayerData& copy) {
  if (!copy.isValid) return "none";
  return fmt::format("{} {}", copy.lastLogin, copy.gamePlayData.playTime);
}

// How far the server's clock may run ahead of the time this device was last told.
constexpr double kClockLeewayMs = 5 * 60 * 1000;

struct Stamp {
  double lastLogin = 0;
  double playTime = 0;
};

std::optional<Stamp> ParseStamp(const std::string& text) {
  Stamp stamp;
  std::istringstream in(text);
  if (!(in >> stamp.lastLogin >> stamp.playTime)) return std::nullopt;
  return stamp;
}

std::vector<double> SentLogins() {
  std::vector<double> logins;
  std::istringstream in(Preferences::GetString(kSentLoginsKey));
  for (double login = 0; in >> login;) logins.push_back(login);
  return logins;
}

void RememberSentLogin(double login) {
  std::vector<double> logins = SentLogins();
  if (!logins.empty() && logins.back() == login) return;
  logins.push_back(login);
  if (logins.size() > kMostSentLogins) logins.erase(logins.begin());
  Preferences::SetString(kSentLoginsKey, fmt::format("{}", fmt::join(logins, " ")));
}

// Another device has saved there since this one last knew it. An earlier version kept no stamp, and can't tell.
// Another device's copy is stamped by a load of its own, at a moment that has passed, and counts on from what the
// server held then; a copy of this device's own run, one that went back in time, or one from the future has been
// replayed or damaged on its way, and what this device played is not given up for it.
bool HasMovedOn(const PlayerData& server, std::optional<double> ownLastLogin) {
  const std::string known = Preferences::GetString(kServerStampKey);
  if (!server.isValid || known.empty()) return false;
  const std::string stamp = StampOf(server);
  if (stamp == known || stamp == Preferences::GetString(kSentStampKey)) return false;
  const std::optional<Stamp> last = ParseStamp(known);
  const double login = server.lastLogin;
  const auto playTime = static_cast<double>(server.gamePlayData.playTime);
  if (!last || server.gamePlayData.playTime < 0 || login == ownLastLogin) return false;
  if (const std::vector<double> sent = SentLogins(); std::ranges::find(sent, login) != sent.end()) return false;
  if (login > GameMain::ServerTime() + kClockLeewayMs) return false;
  return login > last->lastLogin || (login == last->lastLogin && playTime > last->playTime);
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
  const bool longerOnServer = !device || device->gamePlayData.playTime < server.gamePlayData.playTime;
  // What another device saved or claimed is not written over by this one's older state, however long it has played.
  const std::optional<double> ownLastLogin = device ? std::optional(device->lastLogin) : std::nullopt;
  if (server.isValid && (longerOnServer || HasMovedOn(server, ownLastLogin))) {
    if (!longerOnServer) OnNotice.Raise(ToLocalizedString("save_opened_elsewhere"));
    Load(server);
  } else if (device) {
    Load(std::move(*device));
  } else if (reply.status_code == ResPacket::kOk) {
    LoadNewPlayer();
  }
  if (Initialized) Preferences::SetString(kServerStampKey, StampOf(server));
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
  if (requestServer) SaveOnServer();
  ++saveExecution;
  if (!saveRoutine.Running()) saveRoutine = StartRoutine(SaveRoutine());
}

void PlayerDataManager::SaveOnServer() {
  switch (serverCopy) {
    case ServerCopy::Known: return SendToServer(false);
    case ServerCopy::Unchecked: return CheckServerCopy();
    // What the check finds decides what goes.
    case ServerCopy::Checking: return;
  }
}

void PlayerDataManager::SendToServer(bool afterCheck) {
  PlayerData saved = playerData.SavedForm();
  std::string stamp = StampOf(saved);
  Preferences::SetString(kSentStampKey, stamp);
  RememberSentLogin(saved.lastLogin);
  NetRequestSetUser::Post(
      [stamp = std::move(stamp), sent = ++serverSaves, afterCheck](const auto& reply) {
        if (!Exists()) return;
        PlayerDataManager& self = Instance();
        if (reply) {
          // Replies may pass each other; the server holds the last that was sent.
          if (sent > self.lastAcceptedSave) Preferences::SetString(kServerStampKey, stamp);
          self.lastAcceptedSave = std::max(self.lastAcceptedSave, sent);
        } else if (afterCheck) {
          // The server fails saves for some other reason. The next server save looks again first.
          self.serverCopy = ServerCopy::Unchecked;
        } else if (self.serverCopy == ServerCopy::Known) {
          // A sign-in elsewhere, on a second device or after a reinstall, takes this run's token: without a fresh
          // one every later save would be refused as well. But that other device may have saved since.
          self.CheckServerCopy();
        }
      },
      saved);
}

void PlayerDataManager::CheckServerCopy() {
  serverCopy = ServerCopy::Checking;
  NetworkManager::Instance().RenewToken([] {
    NetRequestGetUser::Post([](const auto& reply) {
      if (Exists()) Instance().OnServerCopyChecked(reply);
    });
  });
}

void PlayerDataManager::OnServerCopyChecked(const std::optional<ResPacketGetUser>& reply) {
  // Until the server's copy has been seen, nothing is written over it; the next server save looks again.
  if (!reply || (!reply->data.isValid && reply->status_code != ResPacket::kOk)) {
    serverCopy = ServerCopy::Unchecked;
    return;
  }
  serverCopy = ServerCopy::Known;
  if (HasMovedOn(reply->data, LastLogin())) return ContinueFrom(reply->data);
  // What goes again is the player as they are now, so that a save that failed late cannot take the place of a newer
  // one that has gone meanwhile.
  SendToServer(true);
}

void PlayerDataManager::ContinueFrom(const PlayerData& server) {
  saveRoutine.Stop();
  Load(server);
  Preferences::SetString(kServerStampKey, StampOf(server));
  StoreDeviceCopy(StoredRecord::Write(playerData.SavedForm()));
  OnReplaced.Raise();
  OnNotice.Raise(ToLocalizedString("save_opened_elsewhere"));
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
