/*
 * Probes an address again and again: Update counts down and starts a request, and OnProbeEnded
 * sets the wait until the next. The countdown rests while probing_ is set, so one probe at most is
 * under way.
 */
#include "engine/net/ReachabilityVerifier.h"

#include "engine/net/Http.h"

namespace engine {

constexpr std::chrono::seconds kProbeTimeout{5};

void ReachabilityVerifier::Update(float seconds) {
  if (probing_) return;
  secondsToProbe_ -= seconds;
  if (secondsToProbe_ > 0) return;
  probing_ = true;
  // The request may outlive this object, so the callback holds it weakly.
  const auto onEnded = [self = Weak(this)](const std::optional<Http::Response>& response) {
    if (self) self->OnProbeEnded(response.has_value());
  };
  Http::Get(url_, onEnded, kProbeTimeout);
  if (status_ == Status::Offline) SetStatus(Status::PendingVerification);
}

void ReachabilityVerifier::OnProbeEnded(bool answered) {
  probing_ = false;
  secondsToProbe_ = answered ? kProbeSeconds : kRetrySeconds;
  // An answer resets the count, so only losses in a row lead to Error.
  lostProbes_ = answered ? 0 : lostProbes_ + 1;
  if (answered) {
    SetStatus(Status::NetVerified);
  } else if (lostProbes_ >= kLostProbesForError) {
    SetStatus(Status::Error);
  }
}

void ReachabilityVerifier::SetStatus(Status status) {
  if (status == status_) return;
  status_ = status;
  OnStatusChanged.Raise(status);
}

}  // namespace engine
