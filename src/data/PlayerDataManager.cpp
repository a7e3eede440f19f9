#include "data/PlayerDataManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <future>
#include <sstream>

#include "core/GameMain.h"
#include "core/Prelude.h"
#include "data/Counting.h"
#include "data/ServerStamp.h"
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

ServerHistory History() {
  ServerHistory history{.known = ServerStamp::Parse(Preferences::GetString(kServerStampKey)),
                        .sent = ServerStamp::Parse(Preferences::GetString(kSentStampKey))};
  std::istringstream in(Preferences::GetString(kSentLoginsKey));
  for (double login = 0; in >> login;) history.sentLogins.push_back(login);
  return history;
}

void RememberSentLogin(double login) {
  std::vector<double> logins = History().sentLogins;
  if (!logins.empty() && logins.back() == login) return;
  logins.push_back(login);
  if (logins.size() > kMostSentLogins) logins.erase(logins.begin());
  Preferences::SetString(kSentLoginsKey, fmt::format("{}", fmt::join(logins, " ")));
}

void RememberServerCopy(const PlayerData& copy) {
  Preferences::SetString(kServerStampKey, ServerStamp::TextOf(ServerStamp::Of(copy)));
}

// Another device has saved there since this one last knew it.
bool HasMovedOn(const PlayerData& server, std::optional<double> ownLastLogin) {
  const auto stamp = ServerStamp::Of(server);
  return stamp && History().HasMovedOn(*stamp, ownLastLogin, GameMain::ServerTime());
}

// Two copies that went apart from one that both knew played on from its play time, so the one with the longer play
// time has played longer since. The device's copy is kept when the two are even.
bool ServerPlayedLonger(const PlayerData& server, const PlayerData& device) {
  return device.gamePlayData.playTime < server.gamePlayData.playTime;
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
  // The longer play goes on, and what the other copy received goes with it.
  std::vector<Claim> otherClaims;
  if (server.isValid && (!device || ServerPlayedLonger(server, *device))) {
    // What this device played since the copy that it last knew is given up, when another device saved there since.
    const std::optional<ServerStamp> known = History().known;
    if (device && known && device->gamePlayData.playTime > known->playTime && HasMovedOn(server, device->lastLogin)) {
      OnNotice.Raise(ToLocalizedString("save_opened_elsewhere"));
    }
    if (device) otherClaims = std::move(device->claims);
    Load(server);
  } else if (device) {
    if (server.isValid) otherClaims = server.claims;
    Load(std::move(*device));
  } else if (reply.status_code == ResPacket::kOk) {
    LoadNewPlayer();
  }
  if (!Initialized) return;
  RememberServerCopy(server);
  if (ReceiveClaims(otherClaims) > 0) GameMain::Save(true);
  // Told once the load is made, which may be at a later attempt, since the copy set aside is not found again.
  if (std::exchange(deviceCopyUnreadable, false)) {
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
  // The server's copy was seen with it, or there was none.
  checkedToken = NetworkManager::Token;
  Initialized = true;
}

void PlayerDataManager::Save(bool requestServer) {
  if (!Initialized || NetworkManager::Instance().NetworkStopped()) return;
  if (requestServer) SaveOnServer();
  ++saveExecution;
  if (!saveRoutine.Running()) saveRoutine = StartRoutine(SaveRoutine());
}

void PlayerDataManager::SaveOnServer() {
  if (receivingClaims) return;
  // A token renewed elsewhere, as by the postbox, may have been taken back from another device that has saved since.
  if (serverCopy == ServerCopy::Known && NetworkManager::Token != checkedToken) serverCopy = ServerCopy::Unchecked;
  switch (serverCopy) {
    case ServerCopy::Known: return SendToServer(false);
    case ServerCopy::Unchecked: return CheckServerCopy();
    // What the check finds decides what goes.
    case ServerCopy::Checking: return;
  }
}

void PlayerDataManager::SendToServer(bool afterCheck) {
  PlayerData saved = playerData.SavedForm();
  std::string stamp = ServerStamp::TextOf(ServerStamp::Of(saved));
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
  checkedToken = NetworkManager::Token;
  const PlayerData& server = reply->data;
  if (HasMovedOn(server, LastLogin()) && ServerPlayedLonger(server, playerData)) {
    serverCopy = ServerCopy::Known;
    return ContinueFrom(server);
  }
  // The other device's play is given up for the longer play here, but not what it received.
  ReceiveClaims(server.claims);
  serverCopy = ServerCopy::Known;
  // What goes again is the player as they are now, so that a save that failed late cannot take the place of a newer
  // one that has gone meanwhile.
  SendToServer(true);
}

void PlayerDataManager::ContinueFrom(const PlayerData& server) {
  saveRoutine.Stop();
  const std::vector<Claim> received = std::move(playerData.claims);
  Load(server);
  RememberServerCopy(server);
  OnReplaced.Raise();
  if (ReceiveClaims(received) > 0) GameMain::Save(true);
  StoreDeviceCopy(StoredRecord::Write(playerData.SavedForm()));
  OnNotice.Raise(ToLocalizedString("save_opened_elsewhere"));
}

bool PlayerDataManager::Receive(const Claim& claim, std::string_view where) {
  // The other copy's claims come as it held them, and may be damaged as a load would find them.
  if (claim.id.empty() || playerData.HasClaim(claim.id)) return false;
  const bool pays = Claim::Pays(claim.currency);
  const CurrencyType currency = pays ? claim.currency : CurrencyType::Jewel;
  const int64_t amount = pays ? std::clamp<int64_t>(claim.amount, 0, kLargestCount) : 0;
  playerData.claims.push_back({claim.id, currency, amount});
  // A post that the save held is received once, from whichever copy.
  if (const std::optional<int> pid = claim.SavedPid()) {
    std::erase_if(playerData.localPostDatas, [&](const Post& post) { return post.pid == *pid; });
  }
  if (amount > 0) AddCurrency(currency, amount, where, currency != CurrencyType::Heart);
  return true;
}

int PlayerDataManager::ReceiveClaims(const std::vector<Claim>& claims) {
  const bool was = std::exchange(receivingClaims, true);
  const auto received = std::ranges::count_if(claims, [this](const Claim& claim) { return Receive(claim, "carried"); });
  receivingClaims = was;
  return static_cast<int>(received);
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
