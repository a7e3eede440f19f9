// Balance data a few changes away from the good copy: either the game's check refuses it, or a new player gets going
// on it, against a real server that publishes it.

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "backend/Operator.h"
#include "backend/Server.h"
#include "break/Household.h"
#include "core/GameConfiguration.h"
#include "core/Prelude.h"
#include "data/PlayerDataManager.h"
#include "data/spec/SpecCheck.h"
#include "data/spec/SpecDataManager.h"
#include "engine/base/Assets.h"
#include "engine/net/Http.h"
#include "engine/storage/Cipher.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr size_t kMostChanges = 3;
constexpr int kLargestPower = 4;
// Time enough for the first toy after the tutorial, and for a few cats more.
constexpr double kSecondsOfPlay = 240;

// Changes one value or row somewhere in the data, and says what it did.
std::string Change(Json& data, Dice& dice) {
  std::vector<std::string> tables;
  for (const auto& [name, rows] : data.items()) {
    if (rows.is_array() && !rows.empty()) tables.push_back(name);
  }
  const std::string& table = dice.Pick(tables);
  Json& rows = data[table];
  const size_t index = dice.Below(rows.size());
  const std::string row = fmt::format("{} row {}", table, index + 1);
  if (dice.OneIn(6)) {
    if (dice.OneIn(2)) {
      rows.erase(index);
      return row + " removed";
    }
    rows.push_back(Json(rows[index]));
    return row + " copied to the end";
  }
  std::vector<std::string> fields;
  for (const auto& [field, value] : rows[index].items()) fields.push_back(field);
  const std::string& field = dice.Pick(fields);
  Json& value = rows[index][field];
  const std::string where = fmt::format("{}, {}", row, field);
  if (value.is_string()) {
    value = "";
    return where + " emptied";
  }
  if (!value.is_number()) return where + " left alone";
  const double number = value.get<double>();
  const bool whole = value.is_number_integer();
  const auto set = [&](double changed) {
    value = whole && std::abs(changed) < 9e15 ? Json(static_cast<int64_t>(changed)) : Json(changed);
  };
  switch (dice.Below(3)) {
    case 0: set(0); return where + " zeroed";
    case 1: set(-number); return where + " negated";
    default: {
      int power = static_cast<int>(dice.Below(2 * kLargestPower)) - kLargestPower;
      if (power >= 0) ++power;
      set(number * std::pow(10.0, power));
      return fmt::format("{} times 1e{}", where, power);
    }
  }
}

// What the server would publish, and why not.
std::optional<std::string> Refusal(std::string_view json) {
  if (auto problem = SpecCheck::Problem(json)) return problem;
  return SpecCheck::ForcedUpdate(engine::FromJson<GameSpec>(json).value_or(GameSpec()));
}

// A new player, from the title to a few minutes after the tutorial, against a server that offers the data.
// What the player gained over the time played after the tutorial.
std::string PlayNewPlayer(const std::filesystem::path& folder, std::string_view json, uint64_t seed) {
  const backend::Operator::BalanceCheck check{.problem = [](std::string_view text) { return SpecCheck::Problem(text); },
                                              .warning = [](std::string_view) { return std::optional<std::string>(); },
                                              .builtInVersion = GameConfiguration::LocalSpecVersion};
  backend::Operator::PublishBalance(folder / "server.db", GameConfiguration::LocalSpecVersion + 1, json, check);
  const backend::Server server({.database = folder / "server.db"});
  Driver driver({.game = {.profile = folder / "profile", .server = server.BaseUrl(), .language = "en"}, .seed = seed});
  driver.Onboard();
  if (!SpecDataManager::localizedTextDictionary.contains("balance_break_mark")) {
    throw std::runtime_error("the game did not take the published data");
  }
  const int visits = GamePlay().cumulativeCustomerVisit;
  const int64_t hearts = Player().AccumulatedHeart();
  driver.Play(kSecondsOfPlay);
  const std::string gained =
      fmt::format("{} cats served and {} hearts earned in {} s after the tutorial",
                  GamePlay().cumulativeCustomerVisit - visits, Player().AccumulatedHeart() - hearts, kSecondsOfPlay);
  if (GamePlay().cumulativeCustomerVisit <= visits || Player().AccumulatedHeart() <= hearts) {
    throw std::runtime_error(gained);
  }
  return gained;
}

}  // namespace

bool TryBalance(const Trial& trial) {
  Json good = Json::parse(*engine::Cipher::Decrypt(engine::Assets::Read("local_spec"),
                                                   GameConfiguration::GlobalSetting::DefaultDataPassword));
  // A text of its own tells that the game plays with the published copy and not with its built-in one.
  good["spec_localizing"].push_back(Json(good["spec_localizing"][0]));
  good["spec_localizing"].back()["key"] = "balance_break_mark";
  const Shared<int> refused;
  const int failed = Process::RunAll(trial.seeds, trial.jobs, [&](int index) {
    const int seed = trial.firstSeed + index;
    Dice dice(seed);
    Json data = good;
    std::vector<std::string> changes;
    for (size_t count = 1 + dice.Below(kMostChanges); count > 0; --count) changes.push_back(Change(data, dice));
    const std::string title = fmt::format("seed {} ({})", seed, fmt::join(changes, "; "));
    const std::string json = data.dump();
    if (const auto reason = Refusal(json)) {
      ++*refused;
      return fmt::print("{}: refused, {}\n", title, *reason);
    }
    Process::StillAlive();
    const TemporaryFolder folder;
    try {
      fmt::print("{}: a new player got going, {}\n", title, PlayNewPlayer(folder.path(), json, dice.Seed()));
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{} FAILED: {}", title, error.what()));
    }
  });
  fmt::print("{} of {} seeds failed, {} were refused\n", failed, trial.seeds, *refused);
  return failed == 0;
}
