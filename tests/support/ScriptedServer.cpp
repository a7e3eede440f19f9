/*
 * Runs an HTTP server on a thread of its own and points the game's URL at it. Its handler and the
 * test's calls meet in State, under one mutex: the handler records each body, waits while the path
 * is held, then replies with the script as it stands at that moment.
 */
#include "support/ScriptedServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/GameConfiguration.h"

struct ScriptedServer::State {
  struct Path {
    int status = 500;
    std::string body;
    bool held = false;
    std::vector<std::string> requests;
  };

  httplib::Server server;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable released;
  bool ending = false;
  std::map<std::string, Path> paths;
};

ScriptedServer::ScriptedServer() : state_(std::make_unique<State>()) {
  httplib::Server& server = state_->server;
  server.set_keep_alive_max_count(1);
  server.Post("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(state_->mutex);
    // The key has no leading slash: a POST to /a/b is found under "a/b". The reference stays valid
    // through the wait below, which gives up the lock, because a map does not move its entries
    // when others are added.
    State::Path& path = state_->paths[request.matches[1]];
    path.requests.push_back(request.body);
    // Longer than any time-out of the game, but not for ever.
    state_->released.wait_for(lock, std::chrono::minutes(2), [&] { return !path.held || state_->ending; });
    response.status = path.status;
    response.set_content(path.body, "application/json");
  });
  GameConfiguration::GlobalSetting::URL = fmt::format("http://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  // A stop that comes before the server runs would be lost.
  while (!server.is_running()) std::this_thread::yield();
}

// Held requests must be let go before the join, which would otherwise wait for them until their
// two minutes are over.
ScriptedServer::~ScriptedServer() {
  {
    const std::scoped_lock lock(state_->mutex);
    state_->ending = true;
  }
  state_->released.notify_all();
  state_->server.stop();
  state_->thread.join();
}

void ScriptedServer::Answer(const std::string& path, std::string body, int status) {
  const std::scoped_lock lock(state_->mutex);
  state_->paths[path].status = status;
  state_->paths[path].body = std::move(body);
  state_->paths[path].held = false;
  state_->released.notify_all();
}

void ScriptedServer::Hold(const std::string& path) {
  const std::scoped_lock lock(state_->mutex);
  state_->paths[path].held = true;
}

// Asking for a path that nobody has used creates its entry, with status 500, and returns an empty
// list.
std::vector<std::string> ScriptedServer::Requests(const std::string& path) const {
  const std::scoped_lock lock(state_->mutex);
  return state_->paths[path].requests;
}
