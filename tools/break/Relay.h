#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "support/LoopbackSocket.h"

// One device's way to the game server on loopback. It passes each request on as it is, unless the device is offline,
// when it hangs up unheard; and it may hold the device's saves for a while before they go on, as a slow link does.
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

  int serverPort_;
  std::atomic<bool> offline_ = false;
  std::atomic<double> holdSeconds_ = 0;
  LoopbackSocket socket_;
  int port_ = socket_.Listen(SOMAXCONN);
  std::string baseUrl_;
  std::jthread listener_;
};
