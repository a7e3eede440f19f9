#pragma once

#include <filesystem>
#include <mutex>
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

  Protocol(const std::filesystem::path& database, Clock clock) : store_(database), clock_(std::move(clock)) {}

  // Below the base URL, such as "data/getName".
  static std::vector<std::string> Paths();
  Reply Answer(std::string_view path, std::string_view body);

 private:
  std::mutex mutex_;
  Store store_;
  Clock clock_;
};

}  // namespace backend
