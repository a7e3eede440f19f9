/*
 * Counts refusals by reason and address, and turns a reason's counts into one line of text when
 * its interval is over. Note counts and then tries to tell at once, so a reason's first refusal is
 * told immediately and later ones gather until a Note or Tell comes late enough. One mutex guards
 * the tallies and stays held while the output runs, so the output must not call back into the log.
 */
#include "backend/RefusalLog.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <new>
#include <vector>

namespace backend {
namespace {

// Beyond this many addresses in a minute the rest are counted together, so that an attack from very many costs little.
constexpr size_t kMostAddressesKept = 1024;
constexpr std::string_view kOthers = "others";

// Indexed by the value of Reason, so the order must match the enum's.
constexpr std::string_view kWhy[] = {"limits reached",     "bodies too large", "requests too slow",
                                     "malformed requests", "tokens refused",   "damage met"};

}  // namespace

RefusalLog::RefusalLog(Output output)
    : output_(output ? std::move(output) : [](std::string_view line) { fmt::print(stderr, "{}\n", line); }) {}

RefusalLog::~RefusalLog() {
  const std::scoped_lock lock(mutex_);
  // With the latest possible time as now, no interval holds a count back.
  for (size_t i = 0; i < tallies_.size(); ++i)
    TellLocked(static_cast<Reason>(i), tallies_[i], Clock::time_point::max());
}

// What is noted when memory has run out may go unsaid, but the refusal goes on.
void RefusalLog::Note(Reason reason, std::string_view address, Clock::time_point now) try {
  const std::scoped_lock lock(mutex_);
  Tally& tally = tallies_[static_cast<size_t>(reason)];
  ++tally.count;
  // With 1024 addresses kept, a new one counts under "others", while those already there keep
  // their own counts.
  const bool kept = tally.addresses.size() < kMostAddressesKept || tally.addresses.contains(address);
  auto found = tally.addresses.find(kept ? address : kOthers);
  if (found == tally.addresses.end()) found = tally.addresses.emplace(kept ? address : kOthers, 0).first;
  ++found->second;
  TellLocked(reason, tally, now);
} catch (const std::bad_alloc&) {
}

void RefusalLog::Tell(Clock::time_point now) try {
  const std::scoped_lock lock(mutex_);
  for (size_t i = 0; i < tallies_.size(); ++i) TellLocked(static_cast<Reason>(i), tallies_[i], now);
} catch (const std::bad_alloc&) {
}

void RefusalLog::TellLocked(Reason reason, Tally& tally, Clock::time_point now) {
  // The test for min() comes first because subtracting it from now would overflow.
  if (tally.count == 0 || (tally.lastTold != Clock::time_point::min() && now - tally.lastTold < kInterval)) return;
  std::vector<std::pair<std::string_view, size_t>> most(tally.addresses.begin(), tally.addresses.end());
  const auto named = std::min(most.size(), kAddressesNamed);
  // Only the named few need sorting: counts of 5, 2, 9 and 1 give 9, 5, 2 and "the rest from 1
  // more".
  std::partial_sort(most.begin(), most.begin() + static_cast<ptrdiff_t>(named), most.end(),
                    [](const auto& a, const auto& b) { return a.second > b.second; });
  std::string line = fmt::format("The game server refused {} request{} ({}):", tally.count, tally.count == 1 ? "" : "s",
                                 kWhy[static_cast<size_t>(reason)]);
  for (size_t i = 0; i < named; ++i)
    line += fmt::format("{} {} from {}", i == 0 ? "" : ",", most[i].second, most[i].first);
  if (most.size() > named) line += fmt::format(" and the rest from {} more", most.size() - named);
  output_(line);
  // Emptied only after the output, since the views in most point into the map's keys, and a failed
  // allocation above leaves the counts for the next try.
  tally.count = 0;
  tally.addresses.clear();
  tally.lastTold = now;
}

}  // namespace backend
