#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "backend/Server.h"
#include "engine/net/Http.h"
#include "support/TemporaryFolder.h"

namespace {

using Json = nlohmann::ordered_json;
namespace Http = engine::Http;

constexpr int kClients = 16;
constexpr int kSavesPerRound = 20;
constexpr size_t kSaveBytes = 25'000;

// Many small records, as in a real save: they cost far more to read than one long text.
Json SampleSave() {
  Json records = Json::array();
  for (int id = 0; records.dump().size() < kSaveBytes; ++id) {
    records.push_back({{"id", id}, {"level", id % 14}, {"isOwned", true}, {"moment", "2026-07-01 12:00:00"}});
  }
  return {{"playTime", "########"}, {"records", records}};
}

// A player who sends the next save as soon as the last is answered.
class Player {
 public:
  Player(std::string baseUrl, int number, const Json& save) : baseUrl_(std::move(baseUrl)) {
    const Json login = {{"device_id", std::to_string(number)}, {"auth_id", ""}};
    Http::Post(baseUrl_ + "login", "application/json", login.dump(), [&](std::optional<Http::Response> response) {
      Json request = Json::parse(response.value().body);
      request["data"] = save;
      body_ = request.dump();
    });
    Http::WaitUntilIdle();
    playTimeAt_ = body_.find('#');
  }

  void Save(int times, benchmark::State& state) {
    if (times == 0) return;
    body_.replace(playTimeAt_, 8, fmt::format("{:08}", ++saves_));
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

// The aim is at least 1,000 saves a second.
void ServerSaves(benchmark::State& state) {
  const TemporaryFolder folder;
  const backend::Server server({.database = folder / "server.db"});
  const Json save = SampleSave();
  std::vector<Player> players;
  for (int number = 0; number < kClients; ++number) players.emplace_back(server.BaseUrl(), number, save);

  for (auto _ : state) {
    for (Player& player : players) player.Save(kSavesPerRound, state);
    Http::WaitUntilIdle();
  }
  state.counters["saves"] = {1. * state.iterations() * kClients * kSavesPerRound, benchmark::Counter::kIsRate};
}
BENCHMARK(ServerSaves)->UseRealTime()->MinTime(2)->Unit(benchmark::kMillisecond);

void ServerStartAndStop(benchmark::State& state) {
  const TemporaryFolder folder;
  for (auto _ : state) backend::Server({.database = folder / "server.db"});
}
BENCHMARK(ServerStartAndStop)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
