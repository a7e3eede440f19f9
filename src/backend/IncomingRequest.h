#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

// One request as it comes in on a connection, before anybody answers it. Its head has a size limit and a deadline
// from the moment the connection was taken. Its body has a short grace and more time for each piece that has come, up
// to a whole time that no rate extends, so that a slow but steady link gets its request through and a crawl is cut
// off; and it may not pause for longer than the grace, so that a body sent all but its last byte holds nothing for
// long. How large a body may be depends on the path it is sent to, and a larger one is refused from its head.
class IncomingRequest {
 public:
  using Clock = std::chrono::steady_clock;
  // The most body bytes that a request to a target, such as "/Wrenfield/login", may send.
  using BodyLimit = size_t (*)(std::string_view target);

  static constexpr size_t kMostHeadBytes = 64 * 1024;
  static constexpr std::chrono::seconds kHeadAllowance{5};
  static constexpr std::chrono::seconds kBodyGrace{5};
  static constexpr std::chrono::seconds kMostBodyTime{60};
  static constexpr size_t kLeastBodyBytesPerSecond = 500;

  enum class State {
    Arriving,
    Whole,  // Enough has come to answer it; a body that is not wanted has not been waited for.
    HeadTooLarge,
    BodyTooLarge,
    Malformed,  // Its head says nothing that can be trusted about its body.
    TooSlow,
  };

  IncomingRequest(Clock::time_point taken, BodyLimit mostBodyBytes);

  // How many more bytes it may take at most; what comes after a whole request is no part of it.
  size_t Wanted() const;
  void Take(std::string_view bytes, Clock::time_point now);
  State At(Clock::time_point now) const;
  // Whether it has sent anything at all.
  bool Begun() const { return !bytes_.empty(); }
  bool HeadCame() const { return headBytes_.has_value(); }
  // What the body announces once the head has come, so that room can be made for it.
  size_t BodyBytes() const { return bodyBytes_; }
  // True once, when the client waits to be told to send the body.
  bool AwaitsGoAhead();
  // The last address in its X-Forwarded-For, if it has one.
  const std::string& ForwardedFor() const { return forwardedFor_; }
  // The head with lines ended by CRLF and without any expectation, which the gate has met already, and the body.
  std::string TakeBytes();

 private:
  struct Announced {
    std::optional<size_t> body;  // Empty when the server should not wait for it.
    bool awaitsGoAhead = false;
    std::optional<State> refusal;
    std::string forwardedFor;
  };
  // What the head says of the body to come.
  static Announced Announcement(std::string_view head, BodyLimit mostBodyBytes);

  Clock::time_point taken_;
  BodyLimit mostBodyBytes_;
  std::string bytes_;
  std::optional<size_t> headBytes_;
  size_t bodyBytes_ = 0;
  bool awaitsGoAhead_ = false;
  std::optional<State> refusal_;
  std::string forwardedFor_;
  Clock::time_point headArrived_{};
  Clock::time_point lastArrived_{};
};

}  // namespace backend
