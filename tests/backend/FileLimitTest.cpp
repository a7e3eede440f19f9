#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "backend/Gate.h"
#include "backend/Server.h"
#include "support/LoopbackSocket.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace std::chrono_literals;
using namespace testing;

// A game server in a process of its own that may open only so many files. Its connections' clock stands still, so
// that no connection is let go for being slow, and only the limit decides which are held.
class ServerWithFewFiles {
 public:
  ServerWithFewFiles(const std::filesystem::path& database, rlim_t files) {
    int ready[2];
    int stop[2];
    if (pipe(ready) != 0 || pipe(stop) != 0) throw std::runtime_error("cannot make a pipe");
    process_ = fork();
    if (process_ == 0) {
      close(ready[0]);
      close(stop[1]);
      Serve(database, files, ready[1], stop[0]);
    }
    close(ready[1]);
    close(stop[0]);
    stop_ = stop[1];
    const bool started = read(ready[0], &port_, sizeof port_) == sizeof port_;
    close(ready[0]);
    if (!started) throw std::runtime_error("the server did not start");
  }
  ServerWithFewFiles(const ServerWithFewFiles&) = delete;
  ServerWithFewFiles& operator=(const ServerWithFewFiles&) = delete;
  ~ServerWithFewFiles() {
    close(stop_);
    waitpid(process_, nullptr, 0);
  }

  int port() const { return port_; }

 private:
  // Tells its port, and serves until the other end of the stop is closed.
  [[noreturn]] static void Serve(const std::filesystem::path& database, rlim_t files, int ready, int stop) {
    try {
      const rlimit limit{.rlim_cur = files, .rlim_max = files};
      if (setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(1);
      const backend::Server server(
          {.database = database, .connectionClock = [] { return std::chrono::steady_clock::time_point{}; }});
      const int port = server.port();
      if (write(ready, &port, sizeof port) != sizeof port) _exit(1);
      char ignored = 0;
      [[maybe_unused]] const ssize_t ended = read(stop, &ignored, 1);
    } catch (...) {
      _exit(1);
    }
    _exit(0);
  }

  pid_t process_ = 0;
  int port_ = 0;
  int stop_ = -1;
};

// The first of the answer, or nothing when none comes in good time.
std::string SignIn(int port) {
  constexpr std::string_view kBody = R"({"device_id":"phone","auth_id":""})";
  LoopbackSocket socket;
  if (!socket.Connect(port)) return {};
  socket.Send(fmt::format("POST /Wrenfield/login HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", kBody.size(), kBody));
  return socket.Receive(10s);
}

TEST(ServerNearItsFileLimit, LetsTheQuietestConnectionGoForEachThatComesAndKeepsSigningPlayersIn) {
  constexpr rlim_t kFiles = 128;
  const TemporaryFolder folder;
  const ServerWithFewFiles server(folder / "server.db", kFiles);
  std::vector<std::unique_ptr<LoopbackSocket>> held;
  // Twice as many connections as the server may have files, from so many addresses that none reaches its own limit.
  // The first begins a request and falls silent.
  for (rlim_t i = 0; i < 2 * kFiles; ++i) {
    const std::string from = fmt::format("127.0.0.{}", 2 + i / backend::Gate::kMostConnectionsPerAddress);
    ASSERT_TRUE(held.emplace_back(new LoopbackSocket)->Connect(server.port(), from.c_str()));
    if (i == 0) held.back()->Send("POST /Wrenfield/login HTTP/1.1\r\n");
  }
  for (int i = 0; i < 3; ++i) EXPECT_THAT(SignIn(server.port()), StartsWith("HTTP/1.1 200 "));
  EXPECT_THAT(held[0]->Receive(1s), StartsWith("HTTP/1.1 503 "));
  EXPECT_EQ(held[1]->Receive(1s), "");
  EXPECT_TRUE(held[1]->HungUp());
  EXPECT_FALSE(held.back()->HungUp());
}

}  // namespace
