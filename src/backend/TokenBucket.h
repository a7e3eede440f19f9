#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>

namespace backend {

// So many times a minute on average, and a burst of so many more after a quiet while.
struct TokenRate {
  double perMinute = 0;
  double burst = 0;
};

// Lets each key, such as an address or a player, do something so many times a minute on average, and a burst of more
// after a quiet while. Keys whose allowance has grown whole again are forgotten, and so many are remembered at most:
// beyond them a new key is refused until older ones are forgotten. Any thread may use it.
template <class Key>
class TokenBucket {
 public:
  static constexpr size_t kMostKeys = 1 << 16;

  explicit TokenBucket(TokenRate rate) : rate_(rate) {}

  // Takes one token for the key, unless it has none left. `now` is in milliseconds.
  bool TryTake(const Key& key, int64_t now) {
    const std::scoped_lock lock(mutex_);
    auto found = buckets_.find(key);
    if (found == buckets_.end()) {
      if (buckets_.size() >= kMostKeys) ForgetWhole(now);
      if (buckets_.size() >= kMostKeys) return false;
      found = buckets_.emplace(key, Bucket{rate_.burst, now}).first;
    }
    Bucket& bucket = found->second;
    bucket.tokens = TokensAt(bucket, now);
    bucket.since = std::max(bucket.since, now);
    if (bucket.tokens < 1) return false;
    bucket.tokens -= 1;
    return true;
  }

 private:
  static constexpr double kMillisecondsAMinute = 60'000;

  struct Bucket {
    double tokens;
    int64_t since;
  };

  double TokensAt(const Bucket& bucket, int64_t now) const {
    // A clock that goes back gives nothing, and takes nothing either.
    const auto elapsed = static_cast<double>(std::max<int64_t>(0, now - bucket.since));
    return std::min(rate_.burst, bucket.tokens + elapsed * rate_.perMinute / kMillisecondsAMinute);
  }

  void ForgetWhole(int64_t now) {
    std::erase_if(buckets_, [&](const auto& entry) { return TokensAt(entry.second, now) >= rate_.burst; });
  }

  const TokenRate rate_;
  std::mutex mutex_;
  std::map<Key, Bucket> buckets_;
};

}  // namespace backend
