/*
 * Converts between the millisecond count of a DateTime and its calendar parts, using std::chrono
 * for days and TimeSpan arithmetic for the time of day. Parse builds a date with the constructor
 * and checks it through ToString. Moment drops fractions of a second, so that it survives being
 * saved as text.
 */
#include "engine/base/DateTime.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/base/Format.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

chrono::sys_days DayOf(DateTime date) {
  // floor rounds down before 1970 as well: -1 ms belongs to 31 December 1969, where a plain cast
  // would give 1 January 1970.
  return chrono::floor<chrono::days>(
      chrono::sys_time<chrono::milliseconds>(chrono::milliseconds(date.UnixMilliseconds())));
}

chrono::year_month_day CalendarOf(DateTime date) { return DayOf(date); }

}  // namespace

std::string TimeSpan::Countdown() const {
  const TimeSpan left = std::max(*this, TimeSpan());
  return fmt::format("{:02}:{:02}:{:02}", static_cast<int64_t>(left.TotalHours()), left.Minutes(), left.Seconds());
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // Only the first of the month goes through the calendar. The rest is added as lengths of time,
  // so 31 April becomes 1 May. The month itself must be from 1 to 12, which is why Parse clamps
  // it.
  const chrono::sys_days first = chrono::year(year) / month / 1;
  *this = DateTime()
              .AddDays(static_cast<double>(first.time_since_epoch().count()) + day - 1)
              .AddHours(hour)
              .AddMinutes(minute)
              .AddSeconds(second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  std::string form(text);
  if (form.size() != std::string_view("2026-12-26 16:35:00").size()) return std::nullopt;
  if (form[10] == 'T') form[10] = ' ';
  const auto number = [&](size_t start, size_t length) { return ParseInt(text.substr(start, length)).value_or(0); };
  // Month 13 is clamped to 12 and 30 February 2026 turns into 2 March, so neither matches its text
  // below.
  const DateTime date(number(0, 4), std::clamp(number(5, 2), 1, 12), number(8, 2), number(11, 2), number(14, 2),
                      number(17, 2));
  // Whatever is out of range or out of place reads back differently.
  return date.ToString() == form ? std::optional(date) : std::nullopt;
}

int DateTime::Year() const { return static_cast<int>(CalendarOf(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).day())); }

DateTime DateTime::Date() const {
  return DateTime().AddDays(static_cast<double>(DayOf(*this).time_since_epoch().count()));
}

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

// The cast drops the fraction: 10:20:30.900 becomes 10:20:30.
Moment::Moment(DateTime date) : date_(date.Date().AddSeconds(static_cast<int>(date.TimeOfDay().TotalSeconds()))) {}

Moment Moment::Parse(std::string_view text) {
  const auto date = DateTime::Parse(text);
  return date ? Moment(*date) : Moment();
}

}  // namespace engine
