#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/Server.h"
#include "backend/Store.h"

namespace backend {

// The game's twelve operations: from a path and a JSON body to a status and a JSON body. Any thread may call it.
class Protocol {
 public:
  struct Reply {
    int status;
    std::string body;
  };

  // Throws std::runtime_error when the database cannot be opened.
  Protocol(const std::filesystem::path& database, Clock clock, bool renewsDamagedDatabase);

  // Below the base URL, such as "data/getName".
  static std::vector<std::string> Paths();
  Reply Answer(std::string_view path, std::string_view body);

 private:
  Store& OpenStore();
  void Renew();

  const std::filesystem::path database_;
  const bool renewsDamagedDatabase_;
  std::mutex mutex_;
  std::optional<Store> store_;  // Empty while a new database could not be begun.
  Clock clock_;
};

}  // namespace backend
