#include "backend/Server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <chrono>
#include <ctime>
#include <optional>

#include "backend/Gate.h"
#include "backend/Protocol.h"

namespace backend {
namespace {

constexpr std::string_view kBasePath = "/Wrenfield/";
constexpr std::string_view kSavePath = "data/setUserData";
// The richest player's save is some 14 KB of JSON; every other request is a few fields.
constexpr size_t kMostSaveBytes = 256 * 1024;
constexpr size_t kMostRequestBytes = 4 * 1024;

size_t MostBodyBytes(std::string_view target) {
  const bool save = target.starts_with(kBasePath) && target.substr(kBasePath.size()) == kSavePath;
  return save ? kMostSaveBytes : kMostRequestBytes;
}

// What a refusal of the protocol tells the operator.
std::optional<RefusalLog::Reason> ReasonFor(int status) {
  switch (status) {
    case 401: return RefusalLog::Reason::TokenRefused;
    case 413: return RefusalLog::Reason::TooLarge;
    case 429:
    case 503: return RefusalLog::Reason::LimitReached;
    case 500: return RefusalLog::Reason::DamageMet;
    default: return std::nullopt;
  }
}

std::vector<Gate::Network> NetworksOf(const std::vector<std::string>& texts) {
  std::vector<Gate::Network> networks;
  for (const std::string& text : texts) {
    const auto network = Gate::ParseNetwork(text);
    if (!network) throw std::invalid_argument(fmt::format("{} is no address, nor an address and /BITS", text));
    networks.push_back(*network);
  }
  return networks;
}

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

}  // namespace

int64_t LocalClock() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t time = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&time, &local);
  return duration_cast<milliseconds>(now.time_since_epoch() + seconds(local.tm_gmtoff)).count();
}

// Carries the protocol over HTTP. The gate takes the connections and reads the requests, one a connection: a game
// speaks rarely, so an open connection would only tie up a worker and delay the stop, and the rest of a refused body
// is never taken for a request.
class Server::Listener : httplib::Server {
 public:
  explicit Listener(backend::Server::Options options)
      : host(options.host),
        connectionClock_(options.connectionClock),
        protocol_(options.database, std::move(options.clock), options.renewsDamagedDatabase, options.limits) {
    set_payload_max_length(kMostSaveBytes);
    Route();
    // Requests come in from here on.
    gate_.emplace(Gate::Options{.host = host,
                                .port = options.port,
                                .mostBodyBytes = MostBodyBytes,
                                .trustedProxies = NetworksOf(options.trustedProxies),
                                .clock = connectionClock_},
                  refusals_, [this](httplib::Stream& stream) { Answer(stream); });
  }

  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;
  ~Listener() override {
    protocol_.Stop();
    gate_.reset();
  }

  const std::string host;
  int port() const { return gate_->port(); }

 private:
  void Answer(httplib::Stream& stream) {
    bool closed = false;
    process_request(stream, true, closed, nullptr);
  }

  void Route() {
    set_pre_routing_handler(RefuseUnboundedBodies);
    for (const std::string& path : Protocol::Paths()) {
      Post(std::string(kBasePath) + path, [this, path](const httplib::Request& request, httplib::Response& response) {
        const Protocol::Reply reply = protocol_.Answer(path, request.body, request.remote_addr);
        if (const auto reason = ReasonFor(reply.status))
          refusals_.Note(*reason, request.remote_addr, connectionClock_());
        response.status = reply.status;
        response.set_content(reply.body, "application/json; charset=UTF-8");
      });
    }
  }

  const std::function<std::chrono::steady_clock::time_point()> connectionClock_;
  RefusalLog refusals_;
  Protocol protocol_;
  std::optional<Gate> gate_;
};

Server::Server(Options options) : listener_(std::make_unique<Listener>(std::move(options))) {}
Server::~Server() = default;

int Server::port() const { return listener_->port(); }

std::string Server::BaseUrl() const {
  const std::string& host = listener_->host;
  const bool ipv6 = host.find(':') != std::string::npos;
  return fmt::format("http://{}:{}{}", ipv6 ? '[' + host + ']' : host, port(), kBasePath);
}

}  // namespace backend
