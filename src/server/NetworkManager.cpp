/*
 * Turns every request into one HTTP POST through Send, and keeps the login state that later
 * requests draw on. A login stores the token and uid, which ReqPacketPlayer then copies into each
 * new record. Apart from that, a static start time measures how long start-up has gone unanswered.
 */
#include "server/NetworkManager.h"

#include "core/GameMain.h"
#include "core/util/Utils.h"
#include "data/PlayerDataManager.h"
#include "engine/base/Clock.h"
#include "engine/net/Http.h"
#include "engine/scene/Time.h"
#include "server/Packets.h"

namespace {

constexpr std::string_view kContentType = "application/json; charset=UTF-8";
constexpr int kNotModified = 304;

// Integer division takes 200 to 299 as received: 204 / 100 is 2. A 304 counts as well.
bool IsReceived(int status) { return status / 100 == 2 || status == kNotModified; }

}  // namespace

// The values are copied at construction, so a record built before RenewToken finishes still
// carries the old token.
ReqPacketPlayer::ReqPacketPlayer() : token(NetworkManager::Token), uid(PlayerDataManager::UID) {}

NetworkManager& NetworkManager::Instance() {
  static NetworkManager instance;
  return instance;
}

void NetworkManager::OnStartAttempt() {
  // Only the first attempt sets the time. With attempts at 10 and 12 seconds, the count at 36 is
  // 26, which is past the 25 that StartFailingLong looks for.
  if (!failingSince) failingSince = engine::Time::Now();
}

engine::Wait NetworkManager::RetryPause() {
  OnStartAttempt();
  return engine::WaitRealSeconds(kRetrySeconds);
}

double NetworkManager::StartFailingSeconds() { return failingSince ? engine::Time::Now() - *failingSince : 0; }

void NetworkManager::Send(std::string_view path, std::string body, std::function<void(int, std::string_view)> done) {
  if (stopNetwork) return;
  const std::string url = GameConfiguration::GlobalSetting::URL + std::string(path);
  engine::Http::Post(url, kContentType, std::move(body), [done = std::move(done)](const auto& response) {
    if (response && IsReceived(response->status)) {
      done(response->status, response->body);
    } else {
      // Status 0 is the mark of failure that PostForText checks for.
      done(0, {});
    }
  });
}

void NetworkManager::InitializeNetwork(std::function<void()> onEventLoginSuccessed,
                                       std::function<void()> onEventLoginFailed, std::string_view id) {
  // Kept so that RenewToken can log in again as the same account.
  accountId = id;
  Post<ResPacketLogin>("login", ReqPacketLogin{{}, accountId}, [=](const auto& reply) {
    // A reply without a token is a failed login too.
    if (!reply || reply->token.empty()) {
      GameMain::Instance().SetServerTime(Utils::ConvertToUnixTimestamp(engine::Clock::Now()));
      onEventLoginFailed();
      return;
    }
    Token = reply->token;
    PlayerDataManager::SetUID(reply->uid);
    GameMain::Instance().SetServerTime(reply->timeStamp);
    onEventLoginSuccessed();
  });
}

// Unlike a login at the start, this leaves the server clock alone. After a failure the old token
// and uid stay in place, and `done` still runs, so it must not be empty.
void NetworkManager::RenewToken(std::function<void()> done) {
  Post<ResPacketLogin>("login", ReqPacketLogin{{}, accountId}, [done = std::move(done)](const auto& reply) {
    if (reply && !reply->token.empty()) {
      Token = reply->token;
      PlayerDataManager::SetUID(reply->uid);
    }
    done();
  });
}
