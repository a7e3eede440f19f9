#include "backend/Server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "backend/Protocol.h"
#include "backend/RequestStream.h"
#include "backend/WorkerPool.h"

namespace backend {
namespace {

constexpr std::string_view kBasePath = "/Wrenfield/";
constexpr size_t kMaxBodyBytes = 1 << 20;
// Threads that wait for connections, and how many may serve at once.
constexpr size_t kWorkers = 16;
constexpr size_t kMostWorkers = 256;
// A request's head and body arrive within this time in all, however fast its single pieces come.
constexpr std::chrono::seconds kRequestAllowance{3};
constexpr std::chrono::seconds kWriteTimeout{5};

// Only a plain body of a declared length is held to the size limit, so every other kind is refused unread.
httplib::Server::HandlerResponse RefuseUnboundedBodies(const httplib::Request& request, httplib::Response& response) {
  if (request.method != "POST") {
    response.status = 405;
  } else if (request.has_header("Transfer-Encoding") || !request.has_header("Content-Length")) {
    response.status = 411;
  } else if (request.has_header("Content-Encoding")) {
    response.status = 415;
  } else {
    return httplib::Server::HandlerResponse::Unhandled;
  }
  return httplib::Server::HandlerResponse::Handled;
}

// The library's default would let a second server share the port unnoticed.
void AllowQuickRestart(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

int64_t LocalClock() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t time = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&time, &local);
  return duration_cast<milliseconds>(now.time_since_epoch() + seconds(local.tm_gmtoff)).count();
}

// Carries the protocol over HTTP.
class Server::Listener : httplib::Server {
 public:
  explicit Listener(backend::Server::Options options)
      : host(options.host), protocol_(options.database, std::move(options.clock), options.renewsDamagedDatabase) {
    Configure();
    Route();
    Bind(options.port);
    thread_ = std::thread([this] { listen_after_bind(); });
    // A stop that came before the loop runs would be missed.
    while (!is_running()) std::this_thread::yield();
  }

  ~Listener() override {
    stop();
    thread_.join();
  }

  const std::string host;
  int port = 0;

 private:
  void Configure() {
    new_task_queue = [] { return new WorkerPool(kWorkers, kMostWorkers); };
    set_tcp_nodelay(true);
    set_socket_options(AllowQuickRestart);
    set_payload_max_length(kMaxBodyBytes);
  }

  // One request a connection. A game speaks rarely, so an open connection would only tie up a worker and delay the
  // stop; and the rest of a refused body is never taken for a request. The library's own reading would give a client
  // that sends a byte now and then all the time it likes.
  bool process_and_close_socket(socket_t socket) override {
    RequestStream stream(socket, kRequestAllowance, kWriteTimeout);
    bool closed = false;
    const bool answered = stream.is_readable() && process_request(stream, true, closed, nullptr);
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return answered;
  }

  void Route() {
    set_pre_routing_handler(RefuseUnboundedBodies);
    for (const std::string& path : Protocol::Paths()) {
      Post(std::string(kBasePath) + path, [this, path](const httplib::Request& request, httplib::Response& response) {
        const Protocol::Reply reply = protocol_.Answer(path, request.body);
        response.status = reply.status;
        response.set_content(reply.body, "application/json; charset=UTF-8");
      });
    }
  }

  void Bind(int wanted) {
    port = wanted == 0 ? bind_to_any_port(host) : bind_to_port(host, wanted) ? wanted : -1;
    if (port < 0) throw std::runtime_error(fmt::format("cannot listen on {} port {}", host, wanted));
    // The library queues five connections, and each one beyond them would wait a second.
    ::listen(svr_sock_, SOMAXCONN);
  }

  Protocol protocol_;
  std::thread thread_;
};

Server::Server(Options options) : listener_(std::make_unique<Listener>(std::move(options))) {}
Server::~Server() = default;

int Server::port() const { return listener_->port; }

std::string Server::BaseUrl() const {
  const std::string& host = listener_->host;
  const bool ipv6 = host.find(':') != std::string::npos;
  return fmt::format("http://{}:{}{}", ipv6 ? '[' + host + ']' : host, port(), kBasePath);
}

}  // namespace backend
