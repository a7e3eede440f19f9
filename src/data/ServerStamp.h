#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PlayerData;

// One state of the player's copy on the server, told apart from another without comparing it all: every load stamps
// the model with the moment when it began, and the play time counts on from there, so no two devices make the same
// stamp. It is kept on the device as a text of the two numbers.
struct ServerStamp {
  double login = 0;  // milliseconds since 1970
  int playTime = 0;  // seconds

  // None for a copy that is not valid.
  static std::optional<ServerStamp> Of(const PlayerData& copy);
  // None unless the text is two numbers and nothing else.
  static std::optional<ServerStamp> Parse(std::string_view text);
  std::string ToText() const;
  // "none" for no copy, which no text of a stamp equals.
  static std::string TextOf(const std::optional<ServerStamp>& stamp);

  bool operator==(const ServerStamp&) const = default;
};

// What this device knows of the server's copy, and from it whether another device has saved there since.
struct ServerHistory {
  // As loaded, or as last saved there.
  std::optional<ServerStamp> known;
  // The last that this device sent there, whose reply may never have come.
  std::optional<ServerStamp> sent;
  // The moments at which the runs whose saves this device sent there began.
  std::vector<double> sentLogins;

  // How far the server's clock may run ahead of the time this device was last told.
  static constexpr double kClockLeewayMs = 5 * 60 * 1000;

  // Another device's copy is stamped by a load of its own, at a moment that has passed (`now`, with some leeway), and
  // counts on from what this device knew of the server; a copy of this device's own run (`ownLogin`), one that went
  // back in time, or one from the future has been replayed or damaged on its way. Without a known stamp, as after an
  // earlier version, nothing can be told.
  bool HasMovedOn(const ServerStamp& server, std::optional<double> ownLogin, double now) const;
};
