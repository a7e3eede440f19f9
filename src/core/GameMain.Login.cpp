#include "core/GameMain.h"
#include "core/title/FirstLoad.h"
#include "data/PlayerDataManager.h"
#include "server/NetRequests.h"
#include "services/AccountService.h"
#include "services/AppEventManager.h"

namespace {

// A shorter absence earns nothing.
constexpr TimeSpan kLeastTimeAway = TimeSpan::FromSeconds(60);

}  // namespace

Routine GameMain::ShowLoginButton(bool afterFailure) {
  co_await WaitSeconds(firstLoad->HideLoadingBar() ? 0 : FirstLoad::kBarSeconds);
  const std::string method = Preferences::GetString(AccountService::kMethodKey);
  if (method.empty() || method == "apple_account" || method == "facebook") {
    firstLoad->ShowLoginButtons(true);
    if (!afterFailure) co_return;
    // The player has chosen how to log in, and may tap again. When the server has failed that for long, the title
    // says so over the buttons, and the choice is tried again behind it, so that the game goes on once it answers.
    co_await WaitUntil([this] { return loginBtnLock || NetworkManager::StartFailingLong(); });
    if (loginBtnLock) co_return;
  }
  // Without asking the player, but not at once: a server that refuses logins would be asked every frame.
  if (afterFailure) co_await NetworkManager::RetryPause();
  LogInBy(afterFailure && !temp.empty() ? temp : method);
}

void GameMain::LogInBy(std::string_view method) {
  if (method == "apple") {
    OnClickAppleLogin();
  } else if (method == "google") {
    OnClickGoogleLogin();
  } else {
    OnClickGuestLogin();
  }
}

bool GameMain::BeginLogin(std::string method) {
  if (std::exchange(loginBtnLock, true)) return false;
  NetworkManager::OnStartAttempt();
  firstLoad->ShowLoginButtons(false);
  temp = std::move(method);
  return true;
}

void GameMain::OnClickGuestLogin() {
  if (BeginLogin("guest")) LogIn({});
}

void GameMain::OnClickGoogleLogin() {
  if (BeginLogin("google")) LogInWithAccount();
}

void GameMain::OnClickAppleLogin() {
  if (BeginLogin("apple")) LogInWithAccount();
}

void GameMain::LogInWithAccount() {
  AccountService::SignIn([this](const auto& accountId) { accountId ? LogIn(*accountId) : OnFailedToLogin(); });
}

void GameMain::LogIn(std::string_view accountId) {
  NetworkManager::Instance().InitializeNetwork([this] { OnSuccessToLogin(); }, [this] { OnFailedToLogin(); },
                                               accountId);
}

void GameMain::OnSuccessToLogin() {
  Preferences::SetString(AccountService::kMethodKey, temp);
  loginBtnLock = false;
  loginFinished = true;
}

void GameMain::OnFailedToLogin() {
  loginBtnLock = false;
  loginFinished = false;
  StartRoutine(ShowLoginButton(true));
}

void GameMain::OnApplicationPause(bool paused) {
  if (initialized) paused ? AppEventManager::LoseFocusFisrtTime() : Resume();
}

void GameMain::Resume() {
  NetRequsetResume::Post([this](const auto& reply) {
    // A reply without the time would set the clock back to 1970.
    if (reply && reply->timeStamp > 0) OnHandleUpdateServerTime(*reply);
  });
}

void GameMain::OnHandleUpdateServerTime(const ResPacketResume& reply) {
  const TimeSpan away = DateTime::FromUnixMilliseconds(reply.timeStamp) - ServerDateTime();
  serverTime = reply.timeStamp;
  if (away > kLeastTimeAway) {
    Player().SetLastLogin(serverTime);
    Player().AddTimeAwayIncome(away);
  }
  CheckNewDay();
}
