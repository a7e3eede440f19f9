#pragma once

#include <string>

#include "engine/base/Lifetime.h"
#include "engine/base/Signal.h"

namespace engine {

// Watches whether a server can be reached, by probing it now and then. Any HTTP answer counts. A lost probe is soon
// repeated, and only several in a row give the Error status; probing goes on, so the status recovers with the server.
class ReachabilityVerifier : public Tracked {
 public:
  // Offline lasts until the first Update. Mismatch, a wrong answer, does not arise while any answer counts.
  enum class Status { Offline, PendingVerification, Error, Mismatch, NetVerified };

  static constexpr float kProbeSeconds = 10;
  static constexpr float kRetrySeconds = 2;
  static constexpr int kLostProbesForError = 4;

  explicit ReachabilityVerifier(std::string url) : url_(std::move(url)) {}

  // Call every frame with the real time that has passed.
  void Update(float seconds);
  Status status() const { return status_; }

  Signal<Status> OnStatusChanged;

 private:
  void OnProbeEnded(bool answered);
  void SetStatus(Status status);

  std::string url_;
  Status status_ = Status::Offline;
  float secondsToProbe_ = 0;
  int lostProbes_ = 0;
  bool probing_ = false;
};

}  // namespace engine
