#include "backend/Gate.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <malloc.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <limits>
#include <new>
#include <stdexcept>

#include "backend/RequestStream.h"

namespace backend {
namespace {

using namespace std::chrono_literals;
using Reason = RefusalLog::Reason;

constexpr std::chrono::seconds kWriteTimeout{5};
// How often connections that arrive too slowly are looked for.
constexpr auto kSweepInterval = 100ms;
// How long the gate takes no connections once the process has no room for more.
constexpr auto kAcceptPause = 100ms;
// What one connection may have read at a time, so that a fast one does not keep the others waiting.
constexpr size_t kMostBytesARead = 64 * 1024;
constexpr int kMostAcceptsARound = 256;
// How often memory is given back while large requests keep coming.
constexpr auto kTrimInterval = 250ms;
// What a client that asks before it sends its body is told.
constexpr std::string_view kGoAhead = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::string_view kBusy = "503 Service Unavailable";
constexpr int kAddressBits = 128;
// An IPv4 address in IPv6 begins with these.
constexpr int kMappedPrefixBits = 96;

// A server holds a file for each connection, and a few thousand are ordinary. Returns how many the process may open.
size_t AllowAllTheFilesThatMayBeHad() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return std::numeric_limits<size_t>::max();
  if (files.rlim_cur < files.rlim_max) {
    const rlim_t allowed = files.rlim_cur;
    files.rlim_cur = files.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &files) != 0) files.rlim_cur = allowed;
  }
  return static_cast<size_t>(std::min<rlim_t>(files.rlim_cur, std::numeric_limits<size_t>::max()));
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

Gate::Address FromIpv4(const void* bytes) {
  Gate::Address address{};
  address[10] = address[11] = 0xff;
  std::memcpy(&address[12], bytes, 4);
  return address;
}

bool IsIpv4(const Gate::Address& address) {
  return std::all_of(address.begin(), address.begin() + 10, [](unsigned char b) { return b == 0; }) &&
         address[10] == 0xff && address[11] == 0xff;
}

Gate::Address AddressOf(const sockaddr_storage& address) {
  if (address.ss_family == AF_INET) return FromIpv4(&reinterpret_cast<const sockaddr_in&>(address).sin_addr);
  Gate::Address host{};
  std::memcpy(host.data(), &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, host.size());
  return host;
}

std::optional<Gate::Address> ParseAddress(const std::string& text) {
  unsigned char bytes[sizeof(in6_addr)];
  if (inet_pton(AF_INET, text.c_str(), bytes) == 1) return FromIpv4(bytes);
  Gate::Address address{};
  if (inet_pton(AF_INET6, text.c_str(), address.data()) == 1) return address;
  return std::nullopt;
}

// Hosts on IPv6 have a whole network each, so they are known by its first 64 bits.
Gate::Address HostOf(Gate::Address address) {
  if (!IsIpv4(address)) std::fill(address.begin() + 8, address.end(), 0);
  return address;
}

std::string TextOf(const Gate::Address& host) {
  char text[INET6_ADDRSTRLEN] = {};
  if (IsIpv4(host)) {
    inet_ntop(AF_INET, &host[12], text, sizeof text);
  } else {
    inet_ntop(AF_INET6, host.data(), text, sizeof text);
  }
  return text;
}

bool Contains(const Gate::Network& network, const Gate::Address& address) {
  const auto whole = static_cast<size_t>(network.bits / 8);
  if (!std::equal(address.begin(), address.begin() + static_cast<ptrdiff_t>(whole), network.address.begin())) {
    return false;
  }
  const int rest = network.bits % 8;
  if (rest == 0) return true;
  const auto mask = static_cast<unsigned char>(0xff << (8 - rest));
  return (address[whole] & mask) == (network.address[whole] & mask);
}

// Tells an honest client why, as far as the connection takes it at once, and hangs up.
// It needs no memory, so that it can tell a client that there is none.
void Tell(int socket, std::string_view status) {
  std::array<char, 128> answer{};
  const auto written = fmt::format_to_n(answer.data(), answer.size(),
                                        "HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: 0\r\n\r\n", status);
  send(socket, answer.data(), std::min(written.size, answer.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
  // What the client has sent but the server not read would make the hang-up a reset, which may lose the answer.
  char rest[4096];
  for (int i = 0; i < 16 && recv(socket, rest, sizeof rest, MSG_DONTWAIT) > 0; ++i) {
  }
  shutdown(socket, SHUT_RDWR);
}

}  // namespace

std::optional<Gate::Network> Gate::ParseNetwork(std::string_view text) {
  const size_t slash = text.find('/');
  const auto address = ParseAddress(std::string(text.substr(0, slash)));
  if (!address) return std::nullopt;
  const int offset = IsIpv4(*address) ? kMappedPrefixBits : 0;
  int bits = kAddressBits - offset;
  if (slash != std::string_view::npos) {
    const std::string_view digits = text.substr(slash + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bits);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || bits < 0 ||
        bits > kAddressBits - offset) {
      return std::nullopt;
    }
  }
  return Network{*address, bits + offset};
}

Gate::Gate(Options options, RefusalLog& refusals, Answer answer)
    : options_(std::move(options)),
      refusals_(refusals),
      answer_(std::move(answer)),
      workers_(kWorkers, kMostWaiting, kMostLargeAtOnce, [this] { Idle(); }) {
  const size_t files = AllowAllTheFilesThatMayBeHad();
  mostConnections_ = files - std::min(kSpareFiles, files / 2);
  listener_ = Listen(options_.host, options_.port);
  if (listener_ < 0) throw std::runtime_error(fmt::format("cannot listen on {} port {}", options_.host, options_.port));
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
  stopping_ = true;
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = write(stopped_, &one, sizeof one);
  thread_.join();
  // Requests under way are answered; those that wait are let go, and nobody is waited for.
  workers_.Shutdown();
  close(stopped_);
  close(epoll_);
}

void Gate::Run() {
  std::array<epoll_event, 256> events{};
  for (;;) {
    const int ready = epoll_wait(epoll_, events.data(), static_cast<int>(events.size()), Patience(options_.clock()));
    const Clock::time_point now = options_.clock();
    // A stop comes before whatever else is ready.
    if (stopping_) {
      for (const auto& [arriving, connection] : arriving_) Close(arriving, connection.host, connection.held);
      arriving_.clear();
      quiet_.clear();
      close(listener_);
      return;
    }
    for (int i = 0; i < ready && !stopping_; ++i) {
      const int socket = events[i].data.fd;
      try {
        if (socket == listener_) {
          AcceptAll(now);
        } else if (const auto found = arriving_.find(socket); found != arriving_.end()) {
          if (!ReadFrom(socket, found->second, now)) Forget(found);
        }
      } catch (const std::bad_alloc&) {
        // The connection that memory ran out for is let go, and the others are served.
        if (const auto found = arriving_.find(socket); found != arriving_.end()) {
          Close(socket, found->second.host, found->second.held);
          Forget(found);
        }
      }
    }
    if (acceptPaused_ && now >= acceptResumes_) PauseAccepting(false, now);
    if (now >= nextSweep_) {
      try {
        CutOffLate(now);
        refusals_.Tell(now);
      } catch (const std::bad_alloc&) {
        // Tried again at the next sweep.
      }
      nextSweep_ = now + kSweepInterval;
    }
  }
}

int Gate::Patience(Clock::time_point now) const {
  Clock::time_point soonest = Clock::time_point::max();
  if (!arriving_.empty()) soonest = nextSweep_;
  if (acceptPaused_) soonest = std::min(soonest, acceptResumes_);
  if (soonest == Clock::time_point::max()) return -1;
  // The clock may be another than the machine's, so the gate looks again at least each sweep.
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(soonest - now).count();
  return static_cast<int>(std::clamp<int64_t>(wait, 0, kSweepInterval.count()));
}

void Gate::PauseAccepting(bool pause, Clock::time_point now) {
  epoll_event event{.events = pause ? 0U : unsigned{EPOLLIN}, .data = {.fd = listener_}};
  epoll_ctl(epoll_, EPOLL_CTL_MOD, listener_, &event);
  acceptPaused_ = pause;
  acceptResumes_ = now + kAcceptPause;
}

void Gate::AcceptAll(Clock::time_point now) {
  for (int i = 0; i < kMostAcceptsARound && !stopping_; ++i) {
    sockaddr_storage from{};
    socklen_t length = sizeof from;
    const int socket = accept4(listener_, reinterpret_cast<sockaddr*>(&from), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket >= 0) {
      Take(socket, AddressOf(from), now);
    } else if ((errno == EMFILE || errno == ENFILE) && ShedQuietest(now)) {
      // Other files than connections took the room: the quietest connection gives its own to the one that waits.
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
  const bool trusted =
      std::ranges::any_of(options_.trustedProxies, [&](const Network& proxy) { return Contains(proxy, address); });
  const Address host = HostOf(address);
  bool full = false;
  try {
    const std::scoped_lock lock(mutex_);
    int& held = connections_[host];
    if (held >= kMostConnectionsPerAddress && !trusted) {
      close(socket);
      refusals_.Note(Reason::LimitReached, TextOf(host), now);
      return;
    }
    ++held;
    full = ++open_ > mostConnections_;
  } catch (const std::bad_alloc&) {
    Tell(socket, kBusy);
    close(socket);
    return;
  }
  // Whoever has said nothing for longest makes room. When every connection is being answered, this one has to wait.
  if (full && !ShedQuietest(now)) {
    refusals_.Note(Reason::LimitReached, TextOf(host), now);
    Tell(socket, kBusy);
    Close(socket, host, 0);
    return;
  }
  const int yes = 1;
  setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  try {
    Arriving arriving{IncomingRequest(now, options_.mostBodyBytes), host, trusted};
    // A client usually sends its request as it connects.
    if (!ReadFrom(socket, arriving, now)) return;
    Watch(socket, std::move(arriving));
  } catch (const std::bad_alloc&) {
    Tell(socket, kBusy);
    Close(socket, host, 0);
  }
}

void Gate::Watch(int socket, Arriving arriving) {
  quiet_.push_back(socket);
  arriving.inQuiet = std::prev(quiet_.end());
  arriving.watched = true;
  try {
    arriving_.emplace(socket, std::move(arriving));
  } catch (const std::bad_alloc&) {
    quiet_.pop_back();
    throw;
  }
  epoll_event event{.events = EPOLLIN, .data = {.fd = socket}};
  epoll_ctl(epoll_, EPOLL_CTL_ADD, socket, &event);
}

void Gate::Forget(ArrivingMap::iterator arriving) {
  if (arriving->second.watched) quiet_.erase(arriving->second.inQuiet);
  arriving_.erase(arriving);
}

bool Gate::ShedQuietest(Clock::time_point now) {
  if (quiet_.empty()) return false;
  const auto quietest = arriving_.find(quiet_.front());
  const Arriving& arriving = quietest->second;
  // One that has begun a request is told to try again later; one that has said nothing is not waited for.
  if (arriving.request.Begun()) {
    Refuse(quietest->first, arriving, kBusy, Reason::LimitReached, now);
  } else {
    refusals_.Note(Reason::LimitReached, TextOf(arriving.host), now);
    Close(quietest->first, arriving.host, arriving.held);
  }
  Forget(quietest);
  return true;
}

bool Gate::ReadFrom(int socket, Arriving& arriving, Clock::time_point now) {
  try {
    return ReadSome(socket, arriving, now);
  } catch (const std::bad_alloc&) {
    // What is held for other requests is theirs; this one gives its room back.
    Refuse(socket, arriving, kBusy, Reason::LimitReached, now);
    return false;
  }
}

bool Gate::ReadSome(int socket, Arriving& arriving, Clock::time_point now) {
  IncomingRequest& request = arriving.request;
  std::array<char, 16 * 1024> buffer{};
  bool ended = false;
  for (size_t read = 0; read < kMostBytesARead && request.At(now) == IncomingRequest::State::Arriving;) {
    const ssize_t received = recv(socket, buffer.data(), std::min(buffer.size(), request.Wanted()), 0);
    if (received <= 0) {
      ended = received == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
      break;
    }
    if (arriving.watched) quiet_.splice(quiet_.end(), quiet_, arriving.inQuiet);
    const bool headless = !request.HeadCame();
    request.Take({buffer.data(), static_cast<size_t>(received)}, now);
    read += static_cast<size_t>(received);
    // Room for the body is made once, as its head comes.
    if (headless && request.HeadCame()) {
      const size_t body = request.BodyBytes();
      if (body > kSmallBodyBytes && bodyBytesHeld_ + body > kMostBodyBytesHeld) {
        Refuse(socket, arriving, kBusy, Reason::LimitReached, now);
        return false;
      }
      arriving.held = body;
      bodyBytesHeld_ += body;
    }
    if (request.AwaitsGoAhead()) send(socket, kGoAhead.data(), kGoAhead.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  }
  switch (request.At(now)) {
    case IncomingRequest::State::Whole: HandOver(socket, arriving, now); return false;
    case IncomingRequest::State::HeadTooLarge:
      Refuse(socket, arriving, "431 Request Header Fields Too Large", Reason::TooLarge, now);
      return false;
    case IncomingRequest::State::BodyTooLarge:
      Refuse(socket, arriving, "413 Content Too Large", Reason::TooLarge, now);
      return false;
    case IncomingRequest::State::Malformed:
      Refuse(socket, arriving, "400 Bad Request", Reason::Malformed, now);
      return false;
    case IncomingRequest::State::TooSlow:
      if (request.Begun()) {
        Refuse(socket, arriving, "408 Request Timeout", Reason::TooSlow, now);
        return false;
      }
      break;
    case IncomingRequest::State::Arriving:
      if (!ended) return true;
      break;
  }
  Close(socket, arriving.host, arriving.held);
  return false;
}

void Gate::CutOffLate(Clock::time_point now) {
  for (auto arriving = arriving_.begin(); arriving != arriving_.end();) {
    const IncomingRequest::State state = arriving->second.request.At(now);
    if (state == IncomingRequest::State::TooSlow) {
      if (arriving->second.request.Begun()) {
        Refuse(arriving->first, arriving->second, "408 Request Timeout", Reason::TooSlow, now);
      } else {
        Close(arriving->first, arriving->second.host, arriving->second.held);
      }
      Forget(arriving++);
    } else {
      ++arriving;
    }
  }
}

void Gate::HandOver(int socket, Arriving& arriving, Clock::time_point now) {
  if (arriving.watched) epoll_ctl(epoll_, EPOLL_CTL_DEL, socket, nullptr);
  // Only a proxy that the operator trusts says for whom it forwards.
  std::optional<Address> forwarded;
  if (arriving.trusted) forwarded = ParseAddress(arriving.request.ForwardedFor());
  const Address host = arriving.host;
  const size_t held = arriving.held;
  WorkerPool::Job job = [this, socket, host, held, request = arriving.request.TakeBytes(),
                         client = TextOf(forwarded ? HostOf(*forwarded) : host)](bool done) {
    if (done) {
      try {
        RequestStream stream(socket, request, kWriteTimeout, stopped_, client);
        answer_(stream);
      } catch (const std::bad_alloc&) {
        Tell(socket, kBusy);
      }
    }
    shutdown(socket, SHUT_RDWR);
    Close(socket, host, held);
    // A process that stops gives everything back as it ends.
    if (held > kHeavyBodyBytes && !stopping_) Trim(false);
  };
  if (!workers_.TryEnqueue(job, held > kHeavyBodyBytes)) {
    refusals_.Note(Reason::LimitReached, TextOf(host), now);
    Tell(socket, kBusy);
    job(false);
  }
}

void Gate::Refuse(int socket, const Arriving& arriving, std::string_view status, RefusalLog::Reason reason,
                  Clock::time_point now) {
  refusals_.Note(reason, TextOf(arriving.host), now);
  Tell(socket, status);
  Close(socket, arriving.host, arriving.held);
}

void Gate::Close(int socket, const Address& host, size_t held) {
  close(socket);
  bodyBytesHeld_ -= held;
  const std::scoped_lock lock(mutex_);
  --open_;
  const auto count = connections_.find(host);
  if (count != connections_.end() && --count->second == 0) connections_.erase(count);
}

void Gate::Trim(bool idle) {
  const auto now = Clock::now().time_since_epoch().count();
  if (idle) {
    if (!untrimmed_.exchange(false)) return;
  } else {
    untrimmed_ = true;
    int64_t last = lastTrim_;
    if (now - last < std::chrono::nanoseconds(kTrimInterval).count() || !lastTrim_.compare_exchange_strong(last, now)) {
      return;
    }
  }
  malloc_trim(0);
}

void Gate::Idle() {
  Trim(true);
  refusals_.Tell(options_.clock());
}

}  // namespace backend
