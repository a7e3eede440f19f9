#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>

// A bare TCP socket on loopback, to behave as no decent HTTP client or server would.
class LoopbackSocket {
 public:
  LoopbackSocket() = default;
  LoopbackSocket(const LoopbackSocket&) = delete;
  LoopbackSocket& operator=(const LoopbackSocket&) = delete;
  ~LoopbackSocket() { close(socket_); }

  // Takes connections on a free port, which it returns, and leaves them waiting.
  int Listen(int queue = 1) {
    sockaddr_in address = Address(0);
    socklen_t size = sizeof address;
    if (bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(socket_, queue) != 0) return -1;
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
  }

  // Waits for a connection, which is the caller's to close. Negative once listening has stopped.
  int Accept() const { return accept(socket_, nullptr, nullptr); }
  void StopListening() const { shutdown(socket_, SHUT_RDWR); }

  // Sends the bytes and returns all that comes back until the other side hangs up.
  std::string Exchange(int port, std::string_view bytes) {
    if (!Connect(port)) return {};
    Send(bytes);
    return Answer();
  }

  // From another loopback address, such as "127.0.0.2", the connection comes from another host.
  bool Connect(int port, const char* from = nullptr) {
    if (from != nullptr) {
      sockaddr_in source = Address(0);
      inet_pton(AF_INET, from, &source.sin_addr);
      const int yes = 1;
      setsockopt(socket_, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
      if (bind(socket_, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0) return false;
    }
    sockaddr_in address = Address(port);
    return connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  // False once the other side has hung up.
  bool Send(std::string_view bytes) const {
    return send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }

  // All that comes back until the other side hangs up.
  std::string Answer() const {
    std::string answer;
    for (char c = 0; recv(socket_, &c, 1, 0) == 1;) answer += c;
    return answer;
  }

  // What comes within that time, as far as one read takes it.
  std::string Receive(std::chrono::milliseconds patience) const {
    pollfd waiting{.fd = socket_, .events = POLLIN};
    char said[4096];
    const ssize_t received =
        poll(&waiting, 1, static_cast<int>(patience.count())) > 0 ? recv(socket_, said, sizeof said, 0) : 0;
    return {said, static_cast<size_t>(std::max<ssize_t>(received, 0))};
  }

  // Whether the other side has hung up by now.
  bool HungUp() const {
    pollfd waiting{.fd = socket_, .events = POLLIN};
    char said = 0;
    return poll(&waiting, 1, 0) > 0 && recv(socket_, &said, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
  }

  // Whether the other side hangs up within that time, whatever it says before.
  bool HangsUpWithin(std::chrono::milliseconds patience) const {
    const auto end = std::chrono::steady_clock::now() + patience;
    for (auto left = patience; left.count() > 0;
         left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())) {
      pollfd waiting{.fd = socket_, .events = POLLIN};
      if (poll(&waiting, 1, static_cast<int>(left.count())) <= 0) continue;
      char said[256];
      if (recv(socket_, said, sizeof said, 0) <= 0) return true;
    }
    return false;
  }

 private:
  static sockaddr_in Address(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  }

  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};
