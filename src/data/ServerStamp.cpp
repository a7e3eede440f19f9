/*
 * Boils a save down to its login and play time, and judges from such stamps whether another device
 * has written the server's copy. Stamps are kept as text between runs, and HasMovedOn compares
 * them.
 */
#include "data/ServerStamp.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "data/PlayerData.h"

namespace {

// Reads one number from the front of the text and takes it off.
template <class Number>
bool TakeNumber(std::string_view& text, Number& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end == text.data()) return false;
  text.remove_prefix(end - text.data());
  return true;
}

}  // namespace

std::optional<ServerStamp> ServerStamp::Of(const PlayerData& copy) {
  if (!copy.isValid) return std::nullopt;
  return ServerStamp{copy.lastLogin, copy.gamePlayData.playTime};
}

std::optional<ServerStamp> ServerStamp::Parse(std::string_view text) {
  ServerStamp stamp;
  // The whole text must match: "1700 35" parses, while "1700" and "none" give nullopt.
  if (!TakeNumber(text, stamp.login) || !text.starts_with(' ')) return std::nullopt;
  text.remove_prefix(1);
  if (!TakeNumber(text, stamp.playTime) || !text.empty()) return std::nullopt;
  return stamp;
}

// fmt writes the shortest text that reads back as the same number, which the equality tests in
// HasMovedOn need.
std::string ServerStamp::ToText() const { return fmt::format("{} {}", login, playTime); }

std::string ServerStamp::TextOf(const std::optional<ServerStamp>& stamp) { return stamp ? stamp->ToText() : "none"; }

bool ServerHistory::HasMovedOn(const ServerStamp& server, std::optional<double> ownLogin, double now) const {
  if (!known || server == known || server == sent) return false;
  if (server.playTime < 0 || server.login == ownLogin || server.login > now + kClockLeewayMs) return false;
  // A login of one of this device's own runs is no other device's save.
  if (std::ranges::find(sentLogins, server.login) != sentLogins.end()) return false;
  // With {1000, 50} known, {1000, 60} has moved on, but {900, 80} has not.
  return server.login > known->login || (server.login == known->login && server.playTime > known->playTime);
}
