#include "break/Relay.h"

#include <fmt/core.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr std::string_view kSavePath = "/data/setUserData ";

// The whole request as it came, head and body.
std::string ReadRequest(int connection) {
  std::string request;
  for (char c = 0; !request.ends_with("\r\n\r\n") && recv(connection, &c, 1, 0) == 1;) request += c;
  constexpr std::string_view kLength = "Content-Length: ";
  const size_t found = request.find(kLength);
  if (found == std::string::npos) return request;
  std::string body(std::strtoul(request.c_str() + found + kLength.size(), nullptr, 10), 0);
  if (!body.empty() && recv(connection, body.data(), body.size(), MSG_WAITALL) != static_cast<ssize_t>(body.size())) {
    return {};
  }
  return request + body;
}

}  // namespace

Relay::Relay(const std::string& serverUrl)
    : serverPort_(std::atoi(serverUrl.c_str() + serverUrl.rfind(':') + 1)),
      baseUrl_(
          fmt::format("http://127.0.0.1:{}{}", port_, serverUrl.substr(serverUrl.find('/', serverUrl.rfind(':'))))),
      listener_([this] {
        std::vector<std::jthread> passes;
        for (int connection = 0; (connection = socket_.Accept()) >= 0 && Opened(connection);) {
          passes.emplace_back([this, connection] {
            Pass(connection);
            Closed(connection);
          });
        }
      }) {}

Relay::~Relay() {
  {
    const std::scoped_lock lock(connectionsLock_);
    going_ = true;
    for (const int connection : connections_) shutdown(connection, SHUT_RDWR);
  }
  socket_.StopListening();
}

bool Relay::Opened(int connection) {
  const std::scoped_lock lock(connectionsLock_);
  if (going_) {
    close(connection);
    return false;
  }
  connections_.insert(connection);
  return true;
}

void Relay::Closed(int connection) {
  const std::scoped_lock lock(connectionsLock_);
  connections_.erase(connection);
  close(connection);
}

void Relay::Pass(int connection) const {
  const std::string request = ReadRequest(connection);
  if (request.empty() || offline_) return;
  if (request.find(kSavePath) != std::string::npos && holdSeconds_ > 0) {
    std::this_thread::sleep_for(std::chrono::duration<double>(holdSeconds_.load()));
    if (offline_) return;
  }
  LoopbackSocket server;
  const std::string answer = server.Exchange(serverPort_, request);
  send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
}
