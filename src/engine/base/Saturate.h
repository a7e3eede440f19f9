#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

// Arithmetic that stops at the ends of a type's range, for numbers that come from a save or a server.
namespace engine {

// Cuts toward zero. What is not a number gives 0.
template <std::signed_integral T>
constexpr T SaturateCast(double value) {
  using Limits = std::numeric_limits<T>;
  if (value != value) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<T>(value);
}

template <std::signed_integral T>
constexpr T SaturateAdd(T a, std::type_identity_t<T> b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T SaturateSub(T a, std::type_identity_t<T> b) {
  T difference{};
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace engine
