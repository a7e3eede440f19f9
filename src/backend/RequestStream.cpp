#include "backend/RequestStream.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

namespace backend {
namespace {

using std::chrono::milliseconds;

void Describe(const sockaddr_storage& address, std::string& ip, int& port) {
  char text[INET6_ADDRSTRLEN] = {};
  if (address.ss_family == AF_INET) {
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    port = ntohs(v4.sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    port = ntohs(v6.sin6_port);
  }
  ip = text;
}

}  // namespace

RequestStream::RequestStream(socket_t socket, Clock::duration allowance, milliseconds writeTimeout)
    : socket_(socket), deadline_(Clock::now() + allowance), writeTimeout_(writeTimeout) {}

bool RequestStream::is_readable() const {
  const auto left = std::chrono::ceil<milliseconds>(deadline_ - Clock::now());
  return taken_ < buffered_ || Await(POLLIN, std::max(left, milliseconds(0)));
}

bool RequestStream::is_writable() const { return Await(POLLOUT, writeTimeout_); }

ssize_t RequestStream::read(char* bytes, size_t size) {
  if (taken_ == buffered_) {
    if (!is_readable()) return -1;
    // A body comes in large pieces, which need no copy.
    if (size >= buffer_.size()) return recv(socket_, bytes, size, 0);
    const ssize_t received = recv(socket_, buffer_.data(), buffer_.size(), 0);
    if (received <= 0) return received;
    buffered_ = static_cast<size_t>(received);
    taken_ = 0;
  }
  const size_t given = std::min(size, buffered_ - taken_);
  std::memcpy(bytes, buffer_.data() + taken_, given);
  taken_ += given;
  return static_cast<ssize_t>(given);
}

ssize_t RequestStream::write(const char* bytes, size_t size) {
  if (!is_writable()) return -1;
  return send(socket_, bytes, size, MSG_NOSIGNAL);
}

void RequestStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) Describe(address, ip, port);
}

void RequestStream::get_local_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) Describe(address, ip, port);
}

bool RequestStream::Await(short events, milliseconds patience) const {
  pollfd waiting{.fd = socket_, .events = events, .revents = 0};
  int ready = 0;
  do {
    ready = poll(&waiting, 1, static_cast<int>(patience.count()));
  } while (ready < 0 && errno == EINTR);
  return ready > 0 && (waiting.revents & events) != 0;
}

}  // namespace backend
