#include "backend/Gate.h"

#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "backend/RequestStream.h"

namespace backend {
namespace {

using namespace std::chrono_literals;

// Threads that wait for requests, and how many may answer at once.
constexpr size_t kWorkers = 16;
constexpr size_t kMostWorkers = 256;
constexpr std::chrono::seconds kWriteTimeout{5};
// How often connections that arrive too slowly are looked for.
constexpr auto kSweepInterval = 100ms;
// How long the gate takes no connections once the process has no room for more.
constexpr auto kAcceptPause = 100ms;
// What one connection may have read at a time, so that a fast one does not keep the others waiting.
constexpr size_t kMostBytesARead = 64 * 1024;
constexpr int kMostAcceptsARound = 256;
// What a client that asks before it sends its body is told.
constexpr std::string_view kGoAhead = "HTTP/1.1 100 Continue\r\n\r\n";

// A server holds a file for each connection, and a few thousand are ordinary.
void AllowAllTheFilesThatMayBeHad() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= files.rlim_max) return;
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

int Listen(const std::string& host, int port) {
  const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  if (getaddrinfo(host.empty() ? nullptr : host.c_str(), service.c_str(), &hints, &found) != 0) return -1;
  int listener = -1;
  for (const addrinfo* candidate = found; candidate != nullptr && listener < 0; candidate = candidate->ai_next) {
    listener = socket(candidate->ai_family, candidate->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener < 0) continue;
    // Only a server that has stopped may have left the port; a second one running is refused.
    const int yes = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (bind(listener, candidate->ai_addr, candidate->ai_addrlen) != 0 || listen(listener, SOMAXCONN) != 0) {
      close(listener);
      listener = -1;
    }
  }
  freeaddrinfo(found);
  return listener;
}

int PortOf(int socket) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
  return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(address).sin6_port
                                             : reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

// IPv4 addresses as IPv6 writes them, so that a host is the same on either.
std::array<unsigned char, 16> HostOf(const sockaddr_storage& address) {
  std::array<unsigned char, 16> host{};
  if (address.ss_family == AF_INET) {
    host[10] = host[11] = 0xff;
    std::memcpy(&host[12], &reinterpret_cast<const sockaddr_in&>(address).sin_addr, 4);
    return host;
  }
  std::memcpy(host.data(), &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, host.size());
  const bool v4 = std::all_of(host.begin(), host.begin() + 10, [](unsigned char b) { return b == 0; }) &&
                  host[10] == 0xff && host[11] == 0xff;
  if (!v4) std::fill(host.begin() + 8, host.end(), 0);
  return host;
}

// Tells an honest client why, as far as the connection takes it at once, and hangs up.
void Refuse(int socket, std::string_view status) {
  const std::string answer = fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: 0\r\n\r\n", status);
  send(socket, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  // What the client has sent but the server not read would make the hang-up a reset, which may lose the answer.
  char rest[4096];
  for (int i = 0; i < 16 && recv(socket, rest, sizeof rest, MSG_DONTWAIT) > 0; ++i) {
  }
  shutdown(socket, SHUT_RDWR);
}

}  // namespace

Gate::Gate(const std::string& host, int port, size_t mostBodyBytes, Answer answer)
    : mostBodyBytes_(mostBodyBytes), answer_(std::move(answer)), workers_(kWorkers, kMostWorkers) {
  AllowAllTheFilesThatMayBeHad();
  listener_ = Listen(host, port);
  if (listener_ < 0) throw std::runtime_error(fmt::format("cannot listen on {} port {}", host, port));
  port_ = PortOf(listener_);
  epoll_ = epoll_create1(EPOLL_CLOEXEC);
  stopped_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  for (const int socket : {listener_, stopped_}) {
    epoll_event event{.events = EPOLLIN, .data = {.fd = socket}};
    epoll_ctl(epoll_, EPOLL_CTL_ADD, socket, &event);
  }
  thread_ = std::thread([this] { Run(); });
}

Gate::~Gate() {
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = write(stopped_, &one, sizeof one);
  thread_.join();
  // Requests that came in whole are still answered, but nobody is waited for.
  workers_.shutdown();
  close(stopped_);
  close(epoll_);
}

void Gate::Run() {
  std::array<epoll_event, 256> events{};
  for (;;) {
    const int ready = epoll_wait(epoll_, events.data(), static_cast<int>(events.size()), Patience(Clock::now()));
    const Clock::time_point now = Clock::now();
    for (int i = 0; i < ready; ++i) {
      const int socket = events[i].data.fd;
      if (socket == stopped_) {
        for (const auto& [arriving, connection] : arriving_) Close(arriving, connection.address);
        arriving_.clear();
        close(listener_);
        return;
      }
      if (socket == listener_) {
        AcceptAll(now);
      } else if (const auto found = arriving_.find(socket); found != arriving_.end()) {
        if (!ReadFrom(socket, found->second, now)) arriving_.erase(found);
      }
    }
    if (acceptPaused_ && now >= acceptResumes_) PauseAccepting(false, now);
    if (now >= nextSweep_) {
      CutOffLate(now);
      nextSweep_ = now + kSweepInterval;
    }
  }
}

int Gate::Patience(Clock::time_point now) const {
  Clock::time_point soonest = Clock::time_point::max();
  if (!arriving_.empty()) soonest = nextSweep_;
  if (acceptPaused_) soonest = std::min(soonest, acceptResumes_);
  if (soonest == Clock::time_point::max()) return -1;
  return static_cast<int>(std::max<int64_t>(0, std::chrono::ceil<std::chrono::milliseconds>(soonest - now).count()));
}

void Gate::PauseAccepting(bool pause, Clock::time_point now) {
  epoll_event event{.events = pause ? 0U : unsigned{EPOLLIN}, .data = {.fd = listener_}};
  epoll_ctl(epoll_, EPOLL_CTL_MOD, listener_, &event);
  acceptPaused_ = pause;
  acceptResumes_ = now + kAcceptPause;
}

void Gate::AcceptAll(Clock::time_point now) {
  for (int i = 0; i < kMostAcceptsARound; ++i) {
    sockaddr_storage from{};
    socklen_t length = sizeof from;
    const int socket = accept4(listener_, reinterpret_cast<sockaddr*>(&from), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket >= 0) {
      Take(socket, HostOf(from), now);
    } else if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
      // The connection stays queued until there is room; trying again at once would only spin.
      PauseAccepting(true, now);
      return;
    } else if (errno != EINTR && errno != ECONNABORTED) {
      return;
    }
  }
}

void Gate::Take(int socket, const Address& address, Clock::time_point now) {
  {
    const std::scoped_lock lock(mutex_);
    int& held = connections_[address];
    if (held >= kMostConnectionsPerAddress) {
      close(socket);
      return;
    }
    ++held;
  }
  const int yes = 1;
  setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  Arriving arriving{IncomingRequest(now, mostBodyBytes_), address};
  // A client usually sends its request as it connects.
  if (!ReadFrom(socket, arriving, now)) return;
  epoll_event event{.events = EPOLLIN, .data = {.fd = socket}};
  epoll_ctl(epoll_, EPOLL_CTL_ADD, socket, &event);
  arriving.watched = true;
  arriving_.emplace(socket, std::move(arriving));
}

bool Gate::ReadFrom(int socket, Arriving& arriving, Clock::time_point now) {
  IncomingRequest& request = arriving.request;
  std::array<char, 16 * 1024> buffer{};
  bool ended = false;
  for (size_t read = 0; read < kMostBytesARead && request.At(now) == IncomingRequest::State::Arriving;) {
    const ssize_t received = recv(socket, buffer.data(), std::min(buffer.size(), request.Wanted()), 0);
    if (received <= 0) {
      ended = received == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
      break;
    }
    request.Take({buffer.data(), static_cast<size_t>(received)}, now);
    read += static_cast<size_t>(received);
    if (request.AwaitsGoAhead()) send(socket, kGoAhead.data(), kGoAhead.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  }
  switch (request.At(now)) {
    case IncomingRequest::State::Whole: HandOver(socket, arriving); return false;
    case IncomingRequest::State::HeadTooLarge: Refuse(socket, "431 Request Header Fields Too Large"); break;
    case IncomingRequest::State::TooSlow:
      if (request.Begun()) Refuse(socket, "408 Request Timeout");
      break;
    case IncomingRequest::State::Arriving:
      if (!ended) return true;
      break;
  }
  Close(socket, arriving.address);
  return false;
}

void Gate::CutOffLate(Clock::time_point now) {
  for (auto arriving = arriving_.begin(); arriving != arriving_.end();) {
    const IncomingRequest::State state = arriving->second.request.At(now);
    if (state == IncomingRequest::State::TooSlow) {
      if (arriving->second.request.Begun()) Refuse(arriving->first, "408 Request Timeout");
      Close(arriving->first, arriving->second.address);
      arriving = arriving_.erase(arriving);
    } else {
      ++arriving;
    }
  }
}

void Gate::HandOver(int socket, Arriving& arriving) {
  if (arriving.watched) epoll_ctl(epoll_, EPOLL_CTL_DEL, socket, nullptr);
  workers_.enqueue([this, socket, request = arriving.request.TakeBytes(), address = arriving.address] {
    RequestStream stream(socket, request, kWriteTimeout, stopped_);
    answer_(stream);
    shutdown(socket, SHUT_RDWR);
    Close(socket, address);
  });
}

void Gate::Close(int socket, const Address& address) {
  close(socket);
  const std::scoped_lock lock(mutex_);
  const auto held = connections_.find(address);
  if (held != connections_.end() && --held->second == 0) connections_.erase(held);
}

}  // namespace backend
