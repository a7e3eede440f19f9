#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/Server.h"
#include "backend/Store.h"
#include "backend/TokenBucket.h"

namespace backend {

// The game's twelve operations: from a path and a JSON body to a status and a JSON body. Any thread may call it, and
// requests wait for each other only for the database's work: reading, checking and writing are done beside it.
class Protocol {
 public:
  struct Reply {
    int status;
    std::string body;
  };

  // Throws std::runtime_error when the database cannot be opened.
  Protocol(const std::filesystem::path& database, Clock clock, bool renewsDamagedDatabase, const Limits& limits);

  // Below the base URL, such as "data/getName".
  static std::vector<std::string> Paths();
  // The client is the address that the request comes from, by which new players and coupon tries are limited.
  Reply Answer(std::string_view path, std::string_view body, std::string_view client);
  // From here on, requests that have not reached the database are refused as the server is busy, so that a stop need
  // not wait for them; what the database has begun is finished.
  void Stop();

 private:
  void WithStore(const std::function<void(Store&)>& work);
  void Renew();

  const std::filesystem::path database_;
  const bool renewsDamagedDatabase_;
  std::mutex mutex_;
  std::optional<Store> store_;  // Empty while a new database could not be begun.
  std::atomic<bool> stopping_ = false;
  Clock clock_;
  TokenBucket<std::string> newPlayers_;
  TokenBucket<std::string> couponTriesOfAddresses_;
  TokenBucket<int> couponTriesOfPlayers_;
};

}  // namespace backend
