#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/TokenBucket.h"

namespace backend {

// Milliseconds since 1970-01-01 00:00. The game reads them as a date without a time zone.
using Clock = std::function<int64_t()>;

// The machine's local date and time, so that the game's day turns at the local midnight.
int64_t LocalClock();

// How often an address may make a new player, and a player or an address try a coupon code.
struct Limits {
  TokenRate newPlayers{.perMinute = 60, .burst = 120};
  TokenRate couponTries{.perMinute = 10, .burst = 10};
};

// The game server. It serves on threads of its own from its construction to its destruction, inside the game's
// process or alone.
class Server {
 public:
  struct Options {
    std::filesystem::path database;
    std::string host = "127.0.0.1";
    int port = 0;              // 0 takes any free port.
    Clock clock = LocalClock;  // Called on the server's threads.
    // For a server whose players keep their saves elsewhere as well: the database is checked when it opens, and
    // found damaged then or at any later time, it is set aside and a new one begun. Otherwise damage is only logged
    // and the requests that meet it refused, so that someone can look at the file as it is.
    bool renewsDamagedDatabase = false;
    Limits limits;
    // Proxies whose connections are not limited for each address, and whose X-Forwarded-For names the client, such
    // as "10.0.0.0/8" or "::1". Throws std::invalid_argument for one that is no such thing.
    std::vector<std::string> trustedProxies;
    // The time by which slow requests are cut off; the machine's unless it is a test's.
    std::function<std::chrono::steady_clock::time_point()> connectionClock = std::chrono::steady_clock::now;
  };

  // Throws std::runtime_error when the database cannot be opened or the port cannot be had.
  explicit Server(Options options);
  ~Server();

  int port() const;
  // "http://127.0.0.1:3002/Wrenfield/"
  std::string BaseUrl() const;

 private:
  class Listener;
  std::unique_ptr<Listener> listener_;
};

}  // namespace backend
