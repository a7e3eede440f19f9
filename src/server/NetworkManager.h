#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Routine.h"
#include "engine/storage/Json.h"

// Gets the reply record, or none after any kind of failure. It runs later, on the frame loop, and may be left empty.
template <class Reply>
using ReplyHandler = std::function<void(const std::optional<Reply>&)>;

// The transport to the game server, and the login. It sends each request at once and never repeats one. The game
// posts through the builders of NetRequests.h.
class NetworkManager {
 public:
  // How long start-up waits before it asks again for something that got no reply.
  static constexpr float kRetrySeconds = 2;

  // How long the start may go without what it asks the server for before the player is told.
  static constexpr double kFailingSecondsToTell = 25;

  // A step of start-up asks the server for what it needs. The time counts from there, through every pause and
  // attempt that follows, until the step is done, so that the title can tell the player when the server has failed
  // the start for a while, even when a single request takes longer than that to fail.
  static void OnStartAttempt();
  // Start-up's pause before it asks again.
  static engine::Wait RetryPause();
  // A step of start-up has what it asked the server for.
  static void OnStartStepDone() { failingSince.reset(); }
  // Since the first attempt after the last step that was done; 0 when nothing has been asked since.
  static double StartFailingSeconds();
  static bool StartFailingLong() { return StartFailingSeconds() >= kFailingSecondsToTell; }

  static NetworkManager& Instance();

  template <class Reply, class Request>
  void Post(std::string_view path, const Request& request, ReplyHandler<Reply> handler) {
    Send(path, engine::ToJson(request), [handler = std::move(handler)](int status, std::string_view body) {
      auto reply = engine::FromJson<Reply>(body);
      if (reply) reply->status_code = status;
      if (handler) handler(reply);
    });
  }

  // The same for a reply that the caller reads itself: its text, or none after a failure of the transport.
  template <class Request>
  void PostForText(std::string_view path, const Request& request,
                   std::function<void(std::optional<std::string_view>)> handler) {
    Send(path, engine::ToJson(request), [handler = std::move(handler)](int status, std::string_view body) {
      if (handler) handler(status == 0 ? std::nullopt : std::optional(body));
    });
  }

  // Logs in, as a guest when the account id is empty. Either way the server clock is set before a callback runs:
  // from the reply, or after a failure from the device.
  void InitializeNetwork(std::function<void()> onEventLoginSuccessed, std::function<void()> onEventLoginFailed,
                         std::string_view id);

  // Repeats the last login for a fresh token, and calls back whether or not it got one.
  void RenewToken(std::function<void()> done);

  // For the rest of the run, requests are dropped without a callback and nothing is saved.
  void StopNetwork() { stopNetwork = true; }
  bool NetworkStopped() const { return stopNetwork; }

  // From the last login; never stored.
  static inline std::string Token;

 private:
  // A failure gives an empty body.
  void Send(std::string_view path, std::string body, std::function<void(int status, std::string_view body)> done);

  bool stopNetwork = false;
  std::string accountId;
  static inline std::optional<double> failingSince;
};
