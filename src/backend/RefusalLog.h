#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace backend {

// What the server refused and why, told to the operator at most once a minute for each reason, with counts and the
// addresses behind most of them. Any thread may note a refusal.
class RefusalLog {
 public:
  using Clock = std::chrono::steady_clock;
  using Output = std::function<void(std::string_view line)>;

  enum class Reason { LimitReached, TooLarge, TooSlow, Malformed, TokenRefused, DamageMet };
  static constexpr std::chrono::minutes kInterval{1};
  static constexpr size_t kAddressesNamed = 3;

  // By default to standard error.
  explicit RefusalLog(Output output = {});
  RefusalLog(const RefusalLog&) = delete;
  RefusalLog& operator=(const RefusalLog&) = delete;
  // Tells what has not been told yet.
  ~RefusalLog();

  void Note(Reason reason, std::string_view address, Clock::time_point now);
  // Tells what is due by now.
  void Tell(Clock::time_point now);

 private:
  struct Tally {
    size_t count = 0;
    std::map<std::string, size_t, std::less<>> addresses;
    Clock::time_point lastTold = Clock::time_point::min();
  };
  void TellLocked(Reason reason, Tally& tally, Clock::time_point now);

  Output output_;
  std::mutex mutex_;
  std::array<Tally, 6> tallies_;
};

}  // namespace backend
