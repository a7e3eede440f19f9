#include "break/ServerSiege.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>
#include <vector>

#include "break/Dice.h"
#include "break/Household.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;
using SteadyClock = std::chrono::steady_clock;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SIEGE_UNDER_SANITIZERS 1
#endif
#endif
#ifdef SIEGE_UNDER_SANITIZERS
// The sanitizers hold freed memory back and slow everything down: memory is only reported, and time is longer.
constexpr bool kChecksMemory = false;
constexpr int kSlowdown = 5;
#else
constexpr bool kChecksMemory = true;
constexpr int kSlowdown = 1;
#endif

constexpr double kMostResidentMb = 150;
constexpr double kMostResidentMbAfter = 100;
constexpr auto kSettleTime = 10s;
constexpr auto kMostSignInP99 = 300ms * kSlowdown;
constexpr auto kMostStopTime = 1s * kSlowdown;
constexpr auto kAttackDuringStop = 500ms;
constexpr size_t kLargestSave = 256 * 1024;
constexpr size_t kRealPlayers = 4;
constexpr size_t kMostAttackers = 8;
constexpr size_t kMostConnectionsEach = 32;
constexpr auto kReplyPatience = 20s;
// As many files as a server is often allowed, so that a crowd of connections reaches the limit.
constexpr rlim_t kServerFiles = 1024;
// Addresses from which a crowd holds silent connections, each as many as one address may.
constexpr size_t kCrowdAddresses = 80;

std::filesystem::path ServerProgram() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tibblefold-server";
}

// A tibblefold-server of its own, on a free port, that may open only a common number of files, stopped as an operator
// stops it.
class ServerUnderSiege {
 public:
  explicit ServerUnderSiege(const std::filesystem::path& database) {
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("cannot make a pipe");
    const std::string program = ServerProgram();
    std::vector<std::string> arguments = {program, "serve", "--db", database, "--port", "0"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // What it refuses is told on standard error, which is kept out of the way.
    const std::string log = database.string() + ".log";
    id_ = fork();
    if (id_ == 0) {
      // Only what a child of a process with threads may do before it becomes the server.
      close(output[0]);
      const rlimit files{.rlim_cur = kServerFiles, .rlim_max = kServerFiles};
      const int errors = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
      if (setrlimit(RLIMIT_NOFILE, &files) != 0 || dup2(output[1], STDOUT_FILENO) < 0 ||
          dup2(errors, STDERR_FILENO) < 0) {
        _exit(127);
      }
      execv(program.c_str(), argv.data());
      _exit(127);
    }
    close(output[1]);
    if (id_ < 0) throw std::runtime_error("cannot start " + program);
    std::string line;
    for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) line += c;
    close(output[0]);
    if (!line.starts_with("Serving ")) throw std::runtime_error("the server did not start");
    port_ = std::stoi(line.substr(line.rfind(':') + 1));
  }
  ServerUnderSiege(const ServerUnderSiege&) = delete;
  ServerUnderSiege& operator=(const ServerUnderSiege&) = delete;
  ~ServerUnderSiege() {
    if (id_ <= 0) return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
  }

  int port() const { return port_; }

  bool Alive() const {
    int status = 0;
    return waitpid(id_, &status, WNOHANG) == 0;
  }

  double ResidentMb() const {
    std::ifstream status(fmt::format("/proc/{}/status", id_));
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
  }

  // Returns the time it took to end, and throws unless it ended well.
  SteadyClock::duration Stop() {
    const auto start = SteadyClock::now();
    kill(id_, SIGTERM);
    int status = -1;
    waitpid(id_, &status, 0);
    id_ = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the server did not stop cleanly");
    return SteadyClock::now() - start;
  }

 private:
  pid_t id_ = 0;
  int port_ = 0;
};

// A connection from one loopback address, whose reads and writes give up after a while.
class Connection {
 public:
  Connection(int port, const std::string& from) {
    sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
    inet_pton(AF_INET, from.c_str(), &source.sin_addr);
    const int yes = 1;
    setsockopt(socket_, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
    const timeval patience{.tv_sec = std::chrono::seconds(kReplyPatience).count(), .tv_usec = 0};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    const sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    connected_ = bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0 &&
                 connect(socket_, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { close(socket_); }

  // Whether the server has let it go.
  bool HungUp() const {
    pollfd waiting{.fd = socket_, .events = POLLIN, .revents = 0};
    char said = 0;
    return !connected_ || (poll(&waiting, 1, 0) > 0 && recv(socket_, &said, 1, MSG_PEEK | MSG_DONTWAIT) <= 0);
  }

  bool Send(std::string_view bytes) const {
    return connected_ && send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }

  // All that comes until the server hangs up or the patience ends.
  std::string Answer() const {
    std::string answer;
    char piece[16 * 1024];
    for (ssize_t got = 0; connected_ && (got = recv(socket_, piece, sizeof piece, 0)) > 0;) answer.append(piece, got);
    return answer;
  }

 private:
  int socket_ = socket(AF_INET, SOCK_STREAM, 0);
  bool connected_ = false;
};

struct Reply {
  int status = 0;  // 0 without an answer.
  Json body;
};

std::string Request(std::string_view path, std::string_view body) {
  return fmt::format("POST /Wrenfield/{} HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n{}",
                     path, body.size(), body);
}

Reply Ask(int port, const std::string& from, std::string_view path, const Json& fields) {
  const Connection connection(port, from);
  if (!connection.Send(Request(path, fields.dump()))) return {};
  const std::string answer = connection.Answer();
  if (answer.size() < 12 || !answer.starts_with("HTTP/1.1 ")) return {};
  const size_t start = answer.find("\r\n\r\n");
  Json body = start == std::string::npos ? Json() : Json::parse(answer.substr(start + 4), nullptr, false);
  return {std::stoi(answer.substr(9, 3)), body.is_discarded() ? Json() : body};
}

Json SignInFields(const std::string& device) { return {{"device_id", device}, {"auth_id", ""}}; }

Json PlayerFields(const Json& signIn, Json fields) {
  const bool signedIn = signIn.is_object();
  fields["uid"] = signedIn ? signIn.value("uid", 0) : 0;
  fields["token"] = signedIn ? signIn.value("token", "") : "";
  return fields;
}

// The widest and deepest that the server takes, which costs it the most memory for each byte.
std::string CostlySave(Dice& dice, size_t bytes) {
  std::string save = R"({"bulk":[[)";
  const char* pieces[] = {"[],", "{},", "0,", R"({"a":[0,{}]},)"};
  const std::string_view piece = dice.Pick(pieces);
  for (size_t inRow = 0; save.size() + 64 < bytes; ++inRow) {
    if (inRow == 500) {
      save.back() = ']';
      save += ",[";
      inRow = 0;
    }
    save += piece;
  }
  save.back() = ']';
  return save + "]}";
}

struct Tally {
  std::mutex mutex;
  std::vector<SteadyClock::duration> signIns;
  std::vector<std::string> faults;

  void Fault(std::string fault) {
    const std::scoped_lock lock(mutex);
    faults.push_back(std::move(fault));
  }
};

// One real player: signs in, saves, and signs in again, as often as a game would under stress.
struct RealPlayer {
  std::string device;
  std::optional<int> lastStored;  // The round of the last save answered 200.
  Json signIn;

  void Play(int port, const std::atomic<bool>& stopping, Tally& tally) {
    for (int round = 0; !stopping; ++round) {
      const auto start = SteadyClock::now();
      const Reply reply = Ask(port, "127.0.0.1", "login", SignInFields(device));
      const auto took = SteadyClock::now() - start;
      if (reply.status == 200) {
        signIn = reply.body;
        const std::scoped_lock lock(tally.mutex);
        tally.signIns.push_back(took);
      } else if (reply.status == 0 || reply.status >= 500) {
        tally.Fault(fmt::format("a real player's sign-in was answered {}", reply.status));
      }
      if (!signIn.contains("token")) continue;
      const Json save = {{"round", round}, {"bulk", std::string(14'000, 'x')}};
      if (Ask(port, "127.0.0.1", "data/setUserData", PlayerFields(signIn, {{"data", save}})).status == 200) {
        lastStored = round;
      }
      std::this_thread::sleep_for(20ms);
    }
  }
};

// Sleeps for that long, or until the attack stops.
void Nap(SteadyClock::duration time, const std::atomic<bool>& stop) {
  for (const auto end = SteadyClock::now() + time; !stop && SteadyClock::now() < end;)
    std::this_thread::sleep_for(20ms);
}

// The kinds of hostile clients, each one connection's worth of mischief.
using Mischief = std::function<void(int port, const std::string& from, Dice& dice, const std::atomic<bool>& stop)>;

void Silent(int port, const std::string& from, Dice&, const std::atomic<bool>& stop) {
  const Connection connection(port, from);
  Nap(10s, stop);
}

void Trickle(int port, const std::string& from, Dice& dice, const std::atomic<bool>& stop) {
  const Connection connection(port, from);
  const std::string head = Request("login", std::string(dice.Below(1000), 'x'));
  const auto pause = std::chrono::milliseconds(dice.Below(2000));
  for (size_t at = 0; at < head.size() && !stop && connection.Send(head.substr(at, 1)); ++at) Nap(pause, stop);
}

void EndlessHead(int port, const std::string& from, Dice&, const std::atomic<bool>& stop) {
  const Connection connection(port, from);
  const std::string line = "X-Padding: " + std::string(1000, 'x') + "\r\n";
  if (!connection.Send("POST /Wrenfield/login HTTP/1.1\r\n")) return;
  while (!stop && connection.Send(line)) {
  }
}

void BigSaves(int port, const std::string& from, Dice& dice, const std::atomic<bool>& stop) {
  const Reply signIn = Ask(port, from, "login", SignInFields(fmt::format("hoarder {}", dice.Seed())));
  const std::string save = CostlySave(dice, kLargestSave - 200);
  const std::string body = PlayerFields(signIn.body, {{"data", Json::parse(save)}}).dump();
  while (!stop) {
    const Connection connection(port, from);
    if (connection.Send(Request("data/setUserData", body))) connection.Answer();
  }
}

void BurstThenCrawl(int port, const std::string& from, Dice& dice, const std::atomic<bool>& stop) {
  const Connection connection(port, from);
  const size_t length = 4096 + dice.Below(kLargestSave - 4096);
  const std::string head =
      fmt::format("POST /Wrenfield/data/setUserData HTTP/1.1\r\nContent-Length: {}\r\n\r\n", length);
  if (!connection.Send(head + std::string(length - 10, ' '))) return;
  for (int i = 0; i < 9 && !stop && connection.Send(" "); ++i) Nap(4s, stop);
}

void Floods(int port, const std::string& from, Dice& dice, const std::atomic<bool>& stop) {
  const Reply signIn = Ask(port, from, "login", SignInFields(fmt::format("flooder {}", dice.Seed())));
  const int kind = static_cast<int>(dice.Below(3));
  for (int i = 0; !stop; ++i) {
    if (kind == 0) {
      Ask(port, from, "login", SignInFields(fmt::format("new {} {}", dice.Seed(), i)));
    } else if (kind == 1) {
      Ask(port, from, "cs/preOrder", PlayerFields(signIn.body, {{"coupon_code", fmt::format("GUESS{}", i)}}));
    } else {
      Ask(port, from, "data/getUserData", PlayerFields(signIn.body, {{"token", fmt::format("{:032x}", dice.Seed())}}));
    }
  }
}

void OddHeads(int port, const std::string& from, Dice& dice, const std::atomic<bool>& stop) {
  const std::string odd[] = {
      "POST /Wrenfield/login HTTP/1.1\r\nContent-Length: 1048576\r\n\r\n",
      "POST /Wrenfield/login HTTP/1.1\r\nContent-Length: +31\r\n\r\n",
      "POST /Wrenfield/login HTTP/1.1\nContent-Length: 2\n\n{}",
      "POST /Wrenfield/login HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 2\r\n\r\n",
      "POST /Wrenfield/login HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n",
      "GET / HTTP/1.1\r\n\r\n",
      "\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03",
  };
  while (!stop) {
    const Connection connection(port, from);
    if (connection.Send(dice.Pick(odd))) connection.Answer();
  }
}

// As many silent connections as one address may hold, each made again as soon as the server lets it go.
void Crowd(int port, const std::string& from, const std::atomic<bool>& stop) {
  std::vector<std::unique_ptr<Connection>> connections;
  while (!stop) {
    std::erase_if(connections, [](const auto& connection) { return connection->HungUp(); });
    while (!stop && connections.size() < kMostConnectionsEach)
      connections.push_back(std::make_unique<Connection>(port, from));
    std::this_thread::sleep_for(20ms);
  }
}

struct Kind {
  const char* name;
  Mischief mischief;
};
const Kind kKinds[] = {{"silent", Silent},      {"trickle", Trickle},    {"endless head", EndlessHead},
                       {"big saves", BigSaves}, {"big saves", BigSaves}, {"burst and crawl", BurstThenCrawl},
                       {"floods", Floods},      {"odd heads", OddHeads}};

// Hostile addresses, each with a kind of mischief on many connections, until told to stop.
class Siege {
 public:
  Siege(int port, Dice& dice, const std::atomic<bool>& stop) {
    const size_t attackers = 1 + dice.Below(kMostAttackers);
    for (size_t i = 0; i < attackers; ++i) {
      const std::string from = fmt::format("127.0.0.{}", 2 + i);
      const Kind& kind = dice.Pick(kKinds);
      const Mischief& mischief = kind.mischief;
      const size_t connections = 1 + dice.Below(kMostConnectionsEach);
      description_ += fmt::format("{}{} × {}", description_.empty() ? "" : ", ", connections, kind.name);
      for (size_t c = 0; c < connections; ++c) {
        threads_.emplace_back([&stop, port, from, mischief, seed = dice.Seed()] {
          Dice own(seed);
          while (!stop) mischief(port, from, own, stop);
        });
      }
    }
    // A crowd from many addresses, which no limit of one address holds back, to fill the server's files.
    if (dice.Below(2) == 0) {
      description_ += fmt::format(", {} × silent crowd", kCrowdAddresses * kMostConnectionsEach);
      for (size_t i = 0; i < kCrowdAddresses; ++i) {
        threads_.emplace_back([&stop, port, from = fmt::format("127.0.1.{}", 1 + i)] { Crowd(port, from, stop); });
      }
    }
  }

  const std::string& description() const { return description_; }

 private:
  std::string description_;
  std::vector<std::jthread> threads_;
};

SteadyClock::duration P99(std::vector<SteadyClock::duration> times) {
  if (times.empty()) return SteadyClock::duration::max();
  std::ranges::sort(times);
  return times[times.size() * 99 / 100];
}

double Ms(SteadyClock::duration time) { return std::chrono::duration<double, std::milli>(time).count(); }

// One seed: throws what went wrong.
void Besiege(int seed, int seconds, std::string& attack) {
  Dice dice(seed);
  const TemporaryFolder folder;
  const std::filesystem::path database = folder / "server.db";
  std::optional<ServerUnderSiege> server(std::in_place, database);
  Tally tally;
  std::vector<RealPlayer> players(kRealPlayers);
  for (size_t i = 0; i < players.size(); ++i) players[i].device = fmt::format("real player {}", i);

  double peakMb = 0;
  {
    std::atomic<bool> stop = false;
    std::atomic<bool> playersStop = false;
    std::vector<std::jthread> playing;
    for (RealPlayer& player : players) {
      playing.emplace_back([&] { player.Play(server->port(), playersStop, tally); });
    }
    {
      const Siege siege(server->port(), dice, stop);
      attack = siege.description();
      for (const auto end = SteadyClock::now() + std::chrono::seconds(seconds); SteadyClock::now() < end;) {
        if (!server->Alive()) throw std::runtime_error("the server died under attack");
        peakMb = std::max(peakMb, server->ResidentMb());
        std::this_thread::sleep_for(50ms);
      }
      stop = true;
    }
    playersStop = true;
  }
  if (kChecksMemory && peakMb > kMostResidentMb) {
    throw std::runtime_error(fmt::format("the server held {:.0f} MB under attack", peakMb));
  }
  // The allocator is to give back what the attack took.
  double afterMb = server->ResidentMb();
  for (const auto end = SteadyClock::now() + kSettleTime;
       afterMb >= kMostResidentMbAfter && SteadyClock::now() < end;) {
    std::this_thread::sleep_for(100ms);
    afterMb = server->ResidentMb();
  }
  if (kChecksMemory && afterMb >= kMostResidentMbAfter) {
    throw std::runtime_error(fmt::format("the server still held {:.0f} MB 10 s after the attack", afterMb));
  }
  const auto p99 = P99(tally.signIns);
  if (p99 > kMostSignInP99) {
    throw std::runtime_error(fmt::format("a real player's sign-in took {:.0f} ms at the 99th percentile", Ms(p99)));
  }
  if (!tally.faults.empty()) throw std::runtime_error(tally.faults.front());

  // Stopped while the attack goes on, and while the players save.
  SteadyClock::duration stopTime{};
  {
    std::atomic<bool> stop = false;
    std::vector<std::jthread> playing;
    for (RealPlayer& player : players) playing.emplace_back([&] { player.Play(server->port(), stop, tally); });
    const Siege siege(server->port(), dice, stop);
    std::this_thread::sleep_for(kAttackDuringStop);
    stopTime = server->Stop();
    stop = true;
  }
  if (stopTime > kMostStopTime) throw std::runtime_error(fmt::format("the stop took {:.0f} ms", Ms(stopTime)));

  server.emplace(database);
  for (const RealPlayer& player : players) {
    const Reply signIn = Ask(server->port(), "127.0.0.1", "login", SignInFields(player.device));
    const Reply saved = Ask(server->port(), "127.0.0.1", "data/getUserData", PlayerFields(signIn.body, {}));
    const bool found = saved.body.is_object() && saved.body.contains("data") && saved.body["data"].is_object();
    const int round = found ? saved.body["data"].value("round", -1) : -1;
    if (player.lastStored && round < *player.lastStored) {
      throw std::runtime_error(fmt::format("{}'s save of round {} was answered 200 but round {} is stored",
                                           player.device, *player.lastStored, round));
    }
  }
  fmt::print(
      "seed {} ({}): at most {:.0f} MB under attack and {:.0f} MB after, sign-in p99 {:.0f} ms and longest {:.0f} ms "
      "of "
      "{}, stop {:.0f} ms\n",
      seed, attack, peakMb, afterMb, Ms(p99), Ms(std::ranges::max(tally.signIns)), tally.signIns.size(), Ms(stopTime));
}

}  // namespace

bool TryServer(const Trial& trial) {
  // The crowd needs a file for each connection in this process too.
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }
  const int failed = Process::RunAll(trial.seeds, trial.jobs, [&](int index) {
    const int seed = trial.firstSeed + index;
    std::string attack;
    try {
      Besiege(seed, trial.rounds, attack);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("seed {} FAILED: {} (attacked by {})", seed, error.what(), attack));
    }
  });
  fmt::print("{} of {} seeds failed\n", failed, trial.seeds);
  return failed == 0;
}
