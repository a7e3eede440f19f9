#pragma once

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "support/LoopbackSocket.h"

// One device's way to the game server on loopback. It passes each request on as it is, unless the device is offline,
// when it hangs up unheard; and it may hold the device's saves for a while before they go on, as a slow link does.
// When it goes, it hangs up on every connection, also on one that the game opened and never used before it ended.
class Relay {
 public:
  // The server's base URL, whose path the relay's keeps.
  explicit Relay(const std::string& serverUrl);
  Relay(const Relay&) = delete;
  Relay& operator=(const Relay&) = delete;
  ~Relay();

  const std::string& BaseUrl() const { return baseUrl_; }
  void SetOffline(bool offline) { offline_ = offline; }
  // In real time, since the other devices play on meanwhile.
  void HoldSaves(double seconds) { holdSeconds_ = seconds; }

 private:
  void Pass(int connection) const;
  // Whether the connection is to be passed on, which it is not once the relay is going.
  bool Opened(int connection);
  void Closed(int connection);

  int serverPort_;
  std::atomic<bool> offline_ = false;
  std::atomic<double> holdSeconds_ = 0;
  std::mutex connectionsLock_;
  std::set<int> connections_;
  bool going_ = false;
  LoopbackSocket socket_;
  int port_ = socket_.Listen(SOMAXCONN);
  std::string baseUrl_;
  std::jthread listener_;
};
