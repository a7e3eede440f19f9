#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "backend/Protocol.h"
#include "break/Dice.h"
#include "support/LoopbackSocket.h"

// The game server on loopback, on a bad day: about every second reply is late, cut short, lost or garbage. Each
// player who logs in finds post.
class UnreliableServer {
 public:
  struct Tally {
    std::atomic<int> requests, spoiled;
  };

  UnreliableServer(const std::filesystem::path& database, uint64_t seed, Tally& tally);
  ~UnreliableServer();

  std::string BaseUrl() const;
  // From now on every reply is prompt and true.
  void Behave() { behaving_ = true; }

 private:
  void Serve(int connection, Dice dice);
  backend::Protocol::Reply Answer(const std::string& path, const std::string& body);
  void Dawdle(double seconds) const;

  std::filesystem::path database_;
  backend::Protocol protocol_;
  Tally& tally_;
  std::atomic<bool> behaving_ = false;
  LoopbackSocket socket_;
  int port_ = socket_.Listen(SOMAXCONN);
  std::jthread listener_;
};
