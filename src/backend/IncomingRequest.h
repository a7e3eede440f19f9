#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

// One request as it comes in on a connection, before anybody answers it. Its head has a size limit and a deadline
// from the moment the connection was taken. Its body has a short grace and more time for each piece that has come, so
// that a slow but steady link gets its request through and a crawl is cut off; and it may not pause for longer than
// the grace, so that a body sent all but its last byte holds nothing for long.
class IncomingRequest {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr size_t kMostHeadBytes = 64 * 1024;
  static constexpr std::chrono::seconds kHeadAllowance{5};
  static constexpr std::chrono::seconds kBodyGrace{5};
  static constexpr size_t kLeastBodyBytesPerSecond = 500;

  enum class State {
    Arriving,
    Whole,  // Enough has come to answer it; a body that is not wanted has not been waited for.
    HeadTooLarge,
    TooSlow,
  };

  IncomingRequest(Clock::time_point taken, size_t mostBodyBytes);

  // How many more bytes it may take at most; what comes after a whole request is no part of it.
  size_t Wanted() const;
  void Take(std::string_view bytes, Clock::time_point now);
  State At(Clock::time_point now) const;
  // Whether it has sent anything at all.
  bool Begun() const { return !bytes_.empty(); }
  // True once, when the client waits to be told to send the body.
  bool AwaitsGoAhead();
  std::string TakeBytes() { return std::move(bytes_); }

 private:
  struct Announced {
    std::optional<size_t> body;  // Empty when the server should not wait for it.
    bool awaitsGoAhead = false;
  };
  // What the head says of the body to come.
  static Announced Announcement(std::string_view head, size_t mostBodyBytes);

  Clock::time_point taken_;
  size_t mostBodyBytes_;
  std::string bytes_;
  std::optional<size_t> headBytes_;
  size_t bodyBytes_ = 0;
  bool awaitsGoAhead_ = false;
  Clock::time_point headArrived_{};
  Clock::time_point lastArrived_{};
};

}  // namespace backend
