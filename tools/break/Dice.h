#pragma once

#include <cmath>
#include <cstdint>
#include <iterator>
#include <random>

// A source of chance apart from the game's, so that neither disturbs the other.
class Dice {
 public:
  explicit Dice(uint64_t seed) : source_(seed) {}

  uint64_t Seed() { return source_(); }
  size_t Below(size_t end) { return source_() % end; }
  bool OneIn(size_t count) { return Below(count) == 0; }
  double Between(double low, double high) { return std::uniform_real_distribution(low, high)(source_); }
  // Every order of magnitude is as likely as the next.
  double Magnitude(double low, double high) { return std::exp(Between(std::log(low), std::log(high))); }

  template <class List>
  auto& Pick(List& list) {
    return list[Below(std::size(list))];
  }

 private:
  std::mt19937_64 source_;
};
