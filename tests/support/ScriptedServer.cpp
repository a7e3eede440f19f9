#include "support/ScriptedServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include <mutex>
#include <thread>

#include "core/GameConfiguration.h"

struct ScriptedServer::State {
  struct Path {
    int status = 500;
    std::string body;
    std::vector<std::string> requests;
  };

  httplib::Server server;
  std::thread thread;
  std::mutex mutex;
  std::map<std::string, Path> paths;
};

ScriptedServer::ScriptedServer() : state_(std::make_unique<State>()) {
  httplib::Server& server = state_->server;
  server.set_keep_alive_max_count(1);
  server.Post("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
    const std::scoped_lock lock(state_->mutex);
    State::Path& path = state_->paths[request.matches[1]];
    path.requests.push_back(request.body);
    response.status = path.status;
    response.set_content(path.body, "application/json");
  });
  GameConfiguration::GlobalSetting::URL = fmt::format("http://127.0.0.1:{}/", server.bind_to_any_port("127.0.0.1"));
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  // A stop that comes before the server runs would be lost.
  while (!server.is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
  state_->server.stop();
  state_->thread.join();
}

void ScriptedServer::Answer(const std::string& path, std::string body, int status) {
  const std::scoped_lock lock(state_->mutex);
  state_->paths[path].status = status;
  state_->paths[path].body = std::move(body);
}

std::vector<std::string> ScriptedServer::Requests(const std::string& path) const {
  const std::scoped_lock lock(state_->mutex);
  return state_->paths[path].requests;
}
