#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace backend {
class Server;
}

// What one run of the game stands on, from launch to exit: the profile with its settings and preferences, the
// language, and the game's own server unless it was given another. It knows no window, so the driver uses it too.
class Application {
 public:
  struct Options {
    // Empty for the user's data folder.
    std::filesystem::path profile;
    // Empty for the profile's setting, and failing that for a server inside this process.
    std::string server;
    // Empty for the user's locale.
    std::string language;
    bool debug = false;
  };
  using SceneLoader = std::function<void()>;

  // Throws std::runtime_error, with one line for the player, when the game cannot run.
  explicit Application(const Options& options);
  ~Application();

  void Start(const SceneLoader& firstScene);

 private:
  // Closes what was opened, also when the constructor fails half-way.
  struct Storage {
    ~Storage();
  };

  Storage storage_;
  std::unique_ptr<backend::Server> server_;
};
