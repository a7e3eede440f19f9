#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "backend/Protocol.h"
#include "break/Dice.h"
#include "support/LoopbackSocket.h"

// The game server on loopback, on a bad day: about every second reply is late, cut short, lost or garbage. Each
// player who logs in finds post.
//
// Its delays count on the game's clock, so that a run depends on its seed and not on the speed of the machine: the
// game lets no frame pass until each of its requests is answered or held back here (Settled). While the game stands
// still, a delay ends after as long in real time.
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
  // Whether every request that the game has under way is held back here until a later frame.
  bool Settled() const;

 private:
  void Serve(int connection, Dice dice);
  backend::Protocol::Reply Answer(const std::string& path, const std::string& body);
  void Dawdle(int connection, double seconds);

  std::filesystem::path database_;
  backend::Protocol protocol_;
  Tally& tally_;
  std::atomic<bool> behaving_ = false;
  // When each reply that is held back is due, in milliseconds of the game's clock.
  mutable std::mutex mutex_;
  std::multiset<int64_t> held_;
  LoopbackSocket socket_;
  int port_ = socket_.Listen(SOMAXCONN);
  std::jthread listener_;
};
