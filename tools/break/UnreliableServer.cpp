/*
 * Each connection gets its own thread, which reads one request, picks at most one fault, has the
 * real protocol answer, spoils the reply as the fault demands, and closes the connection. Replies
 * that wait do so in Dawdle, which notes their due time in held_; Settled compares those times
 * with the requests that the game's HTTP client has under way. Shutting down relies on the order
 * of the members: listener_ is declared last, so it is joined first, and with it every call, while
 * the protocol, the socket and held_ still exist.
 */
#include "break/UnreliableServer.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "backend/Operator.h"
#include "break/Mangle.h"
#include "engine/base/Clock.h"
#include "engine/net/Http.h"

namespace {

// Unheard drops the request before the protocol sees it. With Unanswered the request takes effect
// and only the reply is lost.
enum class Fault { None, Late, Trickle, Unheard, Unanswered, CutShort, NotHttp, WrongStatus, NotJson, Mangled };

// Repeats are weights: of 13 entries, Mangled has 4 and Late 2.
constexpr Fault kFaults[] = {Fault::Late,     Fault::Late,    Fault::Trickle,     Fault::Unheard, Fault::Unanswered,
                             Fault::CutShort, Fault::NotHttp, Fault::WrongStatus, Fault::NotJson, Fault::Mangled,
                             Fault::Mangled,  Fault::Mangled, Fault::Mangled};
constexpr int kWrongStatuses[] = {100, 204, 206, 301, 304, 401, 404, 500, 503, 999};
// Longer than a probe waits.
constexpr double kLongestDelay = 6;

int64_t GameClock() { return engine::Clock::Now().UnixMilliseconds(); }

// The path below the base, and the body.
std::pair<std::string, std::string> ReadRequest(int connection) {
  std::string head;
  // Reading byte by byte stops exactly at the blank line, so the body is still in the socket for
  // the next read. A closed connection ends the loop too.
  for (char c = 0; !head.ends_with("\r\n\r\n") && recv(connection, &c, 1, 0) == 1;) head += c;
  const auto after = [&head](std::string_view mark) {
    const size_t found = head.find(mark);
    return found == std::string::npos ? "" : head.substr(found + mark.size());
  };
  std::string body(std::strtoul(after("Content-Length: ").c_str(), nullptr, 10), 0);
  if (!body.empty()) recv(connection, body.data(), body.size(), MSG_WAITALL);
  // "POST /login HTTP/1.1" gives "login".
  const std::string path = after(" /");
  return {path.substr(0, path.find(' ')), body};
}

std::string Noise(Dice& dice) {
  std::string noise(static_cast<size_t>(dice.Magnitude(1, 100'000)), '[');
  // One time in four the noise stays a run of '[', which a JSON parser sees as very deep nesting.
  if (dice.OneIn(4)) return noise;
  for (char& byte : noise) byte = static_cast<char>(dice.Seed());
  return noise;
}

// The game prefers the save that has been played for longer, and would never look at a damaged one otherwise.
std::string WithMorePlayTime(const std::string& reply) {
  const nlohmann::json::json_pointer playTime("/data/gamePlayData/playTime");
  auto json = nlohmann::json::parse(reply);
  if (json.contains(playTime)) json[playTime] = json[playTime].get<int64_t>() + 100'000;
  return json.dump();
}

}  // namespace

UnreliableServer::UnreliableServer(const std::filesystem::path& database, uint64_t seed, Tally& tally)
    : database_(database),
      protocol_(database, GameClock, /*renewsDamagedDatabase=*/false, backend::Limits()),
      tally_(tally),
      listener_([this, seed] {
        Dice dice(seed);
        std::vector<std::jthread> calls;
        for (int connection = 0; (connection = socket_.Accept()) >= 0;) {
          // The seed is drawn here on the listening thread, so a connection's faults depend on the
          // order of arrival and not on how the threads are scheduled.
          calls.emplace_back([this, connection, seed = dice.Seed()] {
            Serve(connection, Dice(seed));
            close(connection);
          });
        }
      }) {}

UnreliableServer::~UnreliableServer() {
  // Must come first: it cuts short the delays that the join of the calls would otherwise wait out.
  Behave();
  socket_.StopListening();
}

std::string UnreliableServer::BaseUrl() const { return fmt::format("http://127.0.0.1:{}/", port_); }

void UnreliableServer::Serve(int connection, Dice dice) {
  const auto [path, body] = ReadRequest(connection);
  const Fault fault = behaving_ || dice.OneIn(2) ? Fault::None : dice.Pick(kFaults);
  ++tally_.requests;
  if (fault != Fault::None) ++tally_.spoiled;
  if (fault == Fault::Unheard) return;

  auto reply = Answer(path, body);
  if (fault == Fault::WrongStatus) reply.status = dice.Pick(kWrongStatuses);
  if (fault == Fault::NotJson) reply.body = Noise(dice);
  if (fault == Fault::Mangled) reply.body = Mangle(WithMorePlayTime(reply.body), dice);
  // The length is taken after the body was spoiled, so a mangled body still arrives as well-formed
  // HTTP. CutShort trims afterwards, so the length may promise more than comes.
  std::string bytes = fmt::format("HTTP/1.1 {} Reply\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                                  reply.status, reply.body.size(), reply.body);
  if (fault == Fault::NotHttp) bytes = Noise(dice);
  if (fault == Fault::CutShort) bytes.resize(dice.Below(bytes.size()));
  if (fault == Fault::Unanswered) bytes.clear();
  if (fault == Fault::Late) Dawdle(connection, dice.Magnitude(0.02, kLongestDelay));

  // 1000 bytes go out in pieces of 51, which makes 20 pieces and 19 pauses. The added 1 keeps the
  // piece above zero for replies under 20 bytes, where the loop would never end.
  const size_t piece = fault == Fault::Trickle ? bytes.size() / 20 + 1 : bytes.size();
  for (size_t sent = 0; sent < bytes.size(); sent += piece) {
    if (sent > 0) Dawdle(connection, 0.02);
    // Without MSG_NOSIGNAL, writing to a connection that the game has closed would raise SIGPIPE
    // and end the process.
    send(connection, bytes.data() + sent, std::min(piece, bytes.size() - sent), MSG_NOSIGNAL);
  }
}

backend::Protocol::Reply UnreliableServer::Answer(const std::string& path, const std::string& body) {
  const auto reply = protocol_.Answer(path, body, "127.0.0.1");
  // A failed login has no uid, or 0, and sends no post.
  if (const int uid = path == "login" ? nlohmann::json::parse(reply.body).value("uid", 0) : 0) {
    backend::Operator::SendPost(database_, {.uid = uid, .amount = 100}, GameClock);
  }
  return reply;
}

bool UnreliableServer::Settled() const {
  const int64_t now = GameClock();
  const std::scoped_lock lock(mutex_);
  // Only delays due after now count: with 1000, 1016 and 1040 held at 1016, one is waiting. The
  // reply due at 1016 is about to go out, so its request keeps the game unsettled.
  const auto waiting = std::distance(held_.upper_bound(now), held_.end());
  return engine::Http::UnderWay() == static_cast<size_t>(waiting);
}

void UnreliableServer::Dawdle(int connection, double seconds) {
  using std::chrono::steady_clock;
  constexpr auto kNap = std::chrono::milliseconds(1);
  const int64_t due = GameClock() + std::llround(seconds * 1000);
  const auto dueInRealTime = steady_clock::now() + std::chrono::duration<double>(seconds);
  std::multiset<int64_t>::iterator held;
  {
    // The lock is let go before the wait, or Settled would block for the whole delay.
    const std::scoped_lock lock(mutex_);
    held = held_.insert(due);
  }
  // A game that has given the request up has closed the connection, or reset it if a reply was left unread.
  const auto gone = [connection] {
    char byte = 0;
    const ssize_t peeked = recv(connection, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
  };
  while (!behaving_ && GameClock() < due && steady_clock::now() < dueInRealTime && !gone()) {
    std::this_thread::sleep_for(kNap);
  }
  const std::scoped_lock lock(mutex_);
  // Erases by iterator, since two replies may be due in the same millisecond and erasing by value
  // would drop both.
  held_.erase(held);
}
