#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Saturate.h"

namespace engine {

// A signed length of time, kept in whole milliseconds.
class TimeSpan {
 public:
  constexpr TimeSpan() = default;
  // Rounds to the nearest millisecond.
  static constexpr TimeSpan FromMilliseconds(double ms) {
    return TimeSpan(SaturateCast<int64_t>(ms < 0 ? ms - 0.5 : ms + 0.5));
  }
  static constexpr TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
  static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static constexpr TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
  static constexpr TimeSpan FromDays(double days) { return FromHours(days * 24); }

  constexpr int64_t TotalMilliseconds() const { return ms_; }
  constexpr double TotalSeconds() const { return ms_ / 1000.0; }
  constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
  constexpr double TotalHours() const { return TotalMinutes() / 60; }
  constexpr double TotalDays() const { return TotalHours() / 24; }

  // The parts of the span, each with the span's sign: 26 hours are 1 day and 2 hours.
  constexpr int Days() const { return static_cast<int>(ms_ / 86'400'000); }
  constexpr int Hours() const { return static_cast<int>(ms_ / 3'600'000 % 24); }
  constexpr int Minutes() const { return static_cast<int>(ms_ / 60'000 % 60); }
  constexpr int Seconds() const { return static_cast<int>(ms_ / 1000 % 60); }

  // "hh:mm:ss". The hours go past 24, and a span that has run out reads "00:00:00".
  std::string Countdown() const;

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ms_ + other.ms_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ms_ - other.ms_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ms_); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  friend class DateTime;
  // Longer than the whole calendar, and short enough that no sum overflows.
  static constexpr int64_t kLongest = 1'000'000'000'000'000;

  constexpr explicit TimeSpan(int64_t ms) : ms_(std::clamp(ms, -kLongest, kLongest)) {}

  int64_t ms_ = 0;
};

// A calendar date and time without a zone, to the millisecond, held within the years 1 to 9999. The default is
// 1 January 1970, 0:00.
class DateTime {
 public:
  constexpr DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static constexpr DateTime FromUnixMilliseconds(double ms) { return DateTime() + TimeSpan::FromMilliseconds(ms); }
  // Reads "2026-12-26 16:35:00", also with a "T" for the blank. Anything else is no date.
  static std::optional<DateTime> Parse(std::string_view text);

  constexpr int64_t UnixMilliseconds() const { return ms_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  // The midnight that began this day.
  DateTime Date() const;
  TimeSpan TimeOfDay() const { return *this - Date(); }
  // "2026-12-26 16:35:00"
  std::string ToString() const;

  constexpr DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  constexpr DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  constexpr DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  constexpr DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  constexpr DateTime operator+(TimeSpan span) const {
    DateTime sum;
    sum.ms_ = std::clamp(ms_ + span.ms_, kEarliest, kLatest);
    return sum;
  }
  constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ms_ - other.ms_); }
  constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  static constexpr int64_t kEarliest = -62'135'596'800'000;
  static constexpr int64_t kLatest = 253'402'300'799'999;

  int64_t ms_ = 0;
};

// A stored moment: a date to the whole second, or none. It is saved as text, "2026-12-26 16:35:00" or empty, and a
// text that does not parse is no moment.
//
//   timer = now.AddSeconds(90);   if (!timer.empty() && *timer <= now) timer.clear();
class Moment {
 public:
  Moment() = default;
  Moment(DateTime date);
  static Moment Parse(std::string_view text);

  bool empty() const { return !date_; }
  explicit operator bool() const { return date_.has_value(); }
  void clear() { date_.reset(); }
  // No moment reads as long past (1970).
  DateTime operator*() const { return date_.value_or(DateTime()); }
  std::string ToString() const { return date_ ? date_->ToString() : std::string(); }
  bool operator==(const Moment&) const = default;

 private:
  std::optional<DateTime> date_;
};

}  // namespace engine
