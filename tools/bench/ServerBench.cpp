/*
 * Measures a backend server in this process over loopback: saves, sign-ins, and starting and
 * stopping. Simulated players each send a save as soon as the last is answered, while a Siege can
 * hold many idle connections from a thread of its own. The HTTP calls return at once and finish in
 * callbacks, so each round ends by waiting until the client is idle.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "backend/Server.h"
#include "engine/net/Http.h"
#include "support/LoopbackSocket.h"
#include "support/TemporaryFolder.h"

namespace {

using Json = nlohmann::ordered_json;
namespace Http = engine::Http;

constexpr int kClients = 16;
// One iteration is thus 16 * 20 = 320 saves.
constexpr int kSavesPerRound = 20;
constexpr size_t kSaveBytes = 25'000;

// Many small records, as in a real save: they cost far more to read than one long text.
Json SampleSave() {
  Json records = Json::array();
  // The text is measured anew for each record, so the list ends with the first that brings it to
  // 25,000 bytes.
  for (int id = 0; records.dump().size() < kSaveBytes; ++id) {
    records.push_back({{"id", id}, {"level", id % 14}, {"isOwned", true}, {"moment", "2026-07-01 12:00:00"}});
  }
  // Eight places that Player::Save overwrites with a number.
  return {{"playTime", "########"}, {"records", records}};
}

// A player who sends the next save as soon as the last is answered.
class Player {
 public:
  Player(std::string baseUrl, int number, const Json& save) : baseUrl_(std::move(baseUrl)) {
    const Json login = {{"device_id", std::to_string(number)}, {"auth_id", ""}};
    Http::Post(baseUrl_ + "login", "application/json", login.dump(), [&](std::optional<Http::Response> response) {
      // The login's answer serves as the body of every later request, with only its data replaced.
      Json request = Json::parse(response.value().body);
      request["data"] = save;
      body_ = request.dump();
    });
    // The callback writes to this object, which may move once the constructor is done, as the
    // players are kept in a growing vector.
    Http::WaitUntilIdle();
    // The first '#' must be that of playTime, so nothing before it in the body may contain one.
    playTimeAt_ = body_.find('#');
  }

  void Save(int times, benchmark::State& state) {
    if (times == 0) return;
    // Always eight digits, such as 00000001, so the body keeps its length and is not built anew
    // for each save.
    body_.replace(playTimeAt_, 8, fmt::format("{:08}", ++saves_));
    // The answer starts the next save, so one player never has two under way. The callback holds
    // `this`: the player must stay in place until the client is idle.
    Http::Post(baseUrl_ + "data/setUserData", "application/json", body_, [=, this, &state](auto response) {
      if (!response || response->status != 200) return state.SkipWithError("a save was refused");
      Save(times - 1, state);
    });
  }

 private:
  std::string baseUrl_;
  std::string body_;
  size_t playTimeAt_ = 0;
  int saves_ = 0;
};

// Hosts that connect and send nothing, and connect again every two seconds where the server has let a connection go
// or turned it away.
class Siege {
 public:
  Siege(int port, int connections, int hosts)
      : thread_([=, this](const std::stop_token& stop) { Hold(port, connections, hosts, stop); }) {
    // The server has taken them all once the first round is out.
    std::unique_lock lock(mutex_);
    // Hold keeps the mutex during its whole first round, so this returns only after all
    // connections have been attempted.
    begun_.wait(lock, [this] { return ready_; });
  }

 private:
  void Hold(int port, int connections, int hosts, const std::stop_token& stop) {
    std::vector<std::unique_ptr<LoopbackSocket>> held(connections);
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
      for (int i = 0; i < connections; ++i) {
        // Connections that still stand are kept; the first round finds only null entries and opens
        // them all.
        if (held[i] && !held[i]->HungUp()) continue;
        held[i] = std::make_unique<LoopbackSocket>();
        // With 80 hosts the last number runs from 2 to 81, so 2,500 connections make about 31 for
        // each.
        held[i]->Connect(port, fmt::format("127.0.0.{}", 2 + i % hosts).c_str());
      }
      ready_ = true;
      begun_.notify_all();
      // The condition is never true, so this sleeps for two seconds or until a stop is requested.
      // It frees the mutex meanwhile, which lets the constructor go on.
      begun_.wait_for(lock, stop, std::chrono::seconds(2), [] { return false; });
    }
  }

  std::mutex mutex_;
  std::condition_variable_any begun_;
  bool ready_ = false;
  // Declared last, so that it starts after the members it uses and is joined before they are
  // destroyed.
  std::jthread thread_;
};

void SignIn(const std::string& baseUrl, benchmark::State& state) {
  const Json login = {{"device_id", "phone"}, {"auth_id", ""}};
  Http::Post(baseUrl + "login", "application/json", login.dump(), [&](std::optional<Http::Response> response) {
    if (!response || response->status != 200) state.SkipWithError("a sign-in was refused");
  });
  Http::WaitUntilIdle();
}

// The aim is at least 1,000 saves a second, also while other hosts hold connections.
void MeasureSaves(benchmark::State& state, const backend::Server& server) {
  const Json save = SampleSave();
  std::vector<Player> players;
  // All players sign in before the timed loop, so only saves are measured.
  for (int number = 0; number < kClients; ++number) players.emplace_back(server.BaseUrl(), number, save);

  for (auto _ : state) {
    for (Player& player : players) player.Save(kSavesPerRound, state);
    Http::WaitUntilIdle();
  }
  // The library divides a rate by the elapsed time: 10 iterations in 2 seconds are 3,200 saves, or
  // 1,600 a second.
  state.counters["saves"] = {1. * state.iterations() * kClients * kSavesPerRound, benchmark::Counter::kIsRate};
}

void ServerSaves(benchmark::State& state) {
  const TemporaryFolder folder;
  const backend::Server server({.database = folder / "server.db"});
  MeasureSaves(state, server);
}
BENCHMARK(ServerSaves)->UseRealTime()->MinTime(2)->Unit(benchmark::kMillisecond);

void ServerSavesWhileHeld(benchmark::State& state) {
  const TemporaryFolder folder;
  const backend::Server server({.database = folder / "server.db"});
  // Made after the server and so destroyed before it: the connections are closed while the server
  // still runs.
  const Siege siege(server.port(), static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  MeasureSaves(state, server);
}
BENCHMARK(ServerSavesWhileHeld)
    ->ArgNames({"connections", "hosts"})
    ->Args({2'500, 1})
    ->Args({2'500, 80})
    ->UseRealTime()
    ->MinTime(2)
    ->Unit(benchmark::kMillisecond);

// A player's sign-in, from a host of its own, while others hold connections.
void ServerSignInWhileHeld(benchmark::State& state) {
  const TemporaryFolder folder;
  const backend::Server server({.database = folder / "server.db"});
  const Siege siege(server.port(), static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) SignIn(server.BaseUrl(), state);
}
BENCHMARK(ServerSignInWhileHeld)
    ->ArgNames({"connections", "hosts"})
    ->Args({2'500, 1})
    ->Args({2'500, 80})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void ServerStartAndStop(benchmark::State& state) {
  const TemporaryFolder folder;
  // The temporary is destroyed at the end of the statement, so each iteration covers a start and a
  // stop. All use the same database file.
  for (auto _ : state) backend::Server({.database = folder / "server.db"});
}
BENCHMARK(ServerStartAndStop)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
