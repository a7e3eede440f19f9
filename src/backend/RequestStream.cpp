/*
 * Lets httplib answer a request that is already in memory: read copies from it, and write sends to
 * the socket, turning to is_writable when there is no room. The request is only viewed, so its
 * bytes must outlive the stream.
 */
#include "backend/RequestStream.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace backend {
namespace {

// For any other address family the ip becomes empty and the port stays as it was.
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

RequestStream::RequestStream(socket_t socket, std::string_view request, std::chrono::milliseconds writeTimeout,
                             int stop, std::string client)
    : socket_(socket), request_(request), writeTimeout_(writeTimeout), stop_(stop), client_(std::move(client)) {}

bool RequestStream::is_writable() const {
  std::array<pollfd, 2> waiting{
      {{.fd = socket_, .events = POLLOUT, .revents = 0}, {.fd = stop_, .events = POLLIN, .revents = 0}}};
  int ready = 0;
  do {
    // An interrupted poll starts again with the full time-out.
    ready = poll(waiting.data(), waiting.size(), static_cast<int>(writeTimeout_.count()));
  } while (ready < 0 && errno == EINTR);
  // A stop also makes ready positive, so only POLLOUT tells that there is room; when both come at
  // once, room wins.
  return ready > 0 && (waiting[0].revents & POLLOUT) != 0;
}

ssize_t RequestStream::read(char* bytes, size_t size) {
  // At the request's end this is 0, which reads as the end of the stream.
  const size_t given = std::min(size, request_.size() - taken_);
  std::memcpy(bytes, request_.data() + taken_, given);
  taken_ += given;
  return static_cast<ssize_t>(given);
}

ssize_t RequestStream::write(const char* bytes, size_t size) {
  for (;;) {
    // Without MSG_NOSIGNAL a closed connection would raise SIGPIPE, and without MSG_DONTWAIT a
    // full socket could block here, where the stop goes unnoticed. The count returned may be less
    // than size.
    const ssize_t sent = send(socket_, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) return sent;
    if (!is_writable()) return -1;
  }
}

void RequestStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  ip = client_;
  port = 0;
}

void RequestStream::get_local_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  // On failure both results keep the caller's values.
  if (getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) Describe(address, ip, port);
}

}  // namespace backend
