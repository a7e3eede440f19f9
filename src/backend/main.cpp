// tibblefold-server: runs the game server alone, and carries out the operator's commands on its database. Balance data
// is checked by the game's own rules before it is published.

#include <fmt/format.h>
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "backend/Operator.h"
#include "backend/Server.h"
#include "core/GameConfiguration.h"
#include "data/spec/Pictures.h"
#include "data/spec/SpecCheck.h"
#include "engine/base/Assets.h"
#include "engine/base/Table.h"

namespace {

using namespace backend;

constexpr int kDefaultPort = 3002;
// Allocations above this come straight from the system and go straight back, so that a large body leaves no hole.
constexpr int kMappedAllocationBytes = 64 * 1024;
// Each worker's own arena would keep what the largest request that it answered left free.
constexpr int kMostArenas = 2;

const std::map<std::string, Operator::Item> kItems = {{"heart", Operator::Item::Heart},
                                                      {"gem", Operator::Item::Gem},
                                                      {"foot", Operator::Item::Foot},
                                                      {"clam", Operator::Item::Clam}};

void ServeUntilStopped(const Server::Options& options) {
  // A server alone tunes the allocator for memory that comes and goes with requests; a game's own keeps the default.
  mallopt(M_MMAP_THRESHOLD, kMappedAllocationBytes);
  mallopt(M_ARENA_MAX, kMostArenas);

  // Blocked before the server starts, so that its threads leave the signals to this one.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  const Server server(options);
  fmt::print("Serving {}\n", server.BaseUrl());
  std::fflush(stdout);
  int received = 0;
  sigwait(&stop, &received);
}

// Balance data up to the most that a game downloads: a file beyond it is refused by its size before it is read, and
// one whose size is not known beforehand, such as a device, is read no further than one byte past the limit.
std::string ReadBalance(const std::string& file) {
  const size_t limit = SpecCheck::LargestText();
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (!error && size > limit)
    throw std::runtime_error("games would refuse this balance data: " + SpecCheck::TooLarge(size));
  std::ifstream input(file, std::ios::binary);
  if (!input) throw std::runtime_error("cannot read " + file);
  std::string text(limit + 1, '\0');
  input.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(input.gcount()));
  if (text.size() > limit) {
    throw std::runtime_error("games would refuse this balance data: " + SpecCheck::TooLarge(text.size(), false));
  }
  return text;
}

// The rows whose pictures the games of this version lack, as the art built beside this server says, a line each.
std::vector<std::string> Undrawn(std::string_view json) {
  const std::filesystem::path index = engine::Assets::Path("art/index.tsv");
  if (!std::filesystem::exists(index)) return {"there is no art beside this server, so no row was compared with it"};
  std::set<std::string, std::less<>> pictures;
  for (const auto& row : engine::Table(index)) pictures.insert(row["name"]);
  return SpecPictures::Undrawn(engine::FromJson<GameSpec>(json).value_or(GameSpec()),
                               [&](std::string_view name) { return pictures.contains(name); });
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App app("The Tibblefold game server.", "tibblefold-server");
  app.require_subcommand(1);
  std::string database;
  const auto addCommand = [&](const char* name, const char* description) {
    CLI::App* command = app.add_subcommand(name, description);
    command->add_option("--db", database, "The database file")->required();
    return command;
  };

  Server::Options options{.port = kDefaultPort};
  CLI::App* serve = addCommand("serve", "Serve games until interrupted");
  serve->add_option("--host", options.host, "The address to listen on")->capture_default_str();
  serve->add_option("--port", options.port, "0 takes a free port")->capture_default_str()->check(CLI::Range(0, 65535));
  serve->add_option("--trusted-proxy", options.trustedProxies,
                    "ADDRESS[/BITS] of a proxy in front: its connections are not limited for each address, and its "
                    "X-Forwarded-For names the client (may be given more than once)");
  serve
      ->add_option("--new-players-per-minute", options.limits.newPlayers.perMinute,
                   "How many new players one address may make a minute, on average")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  serve
      ->add_option("--new-players-burst", options.limits.newPlayers.burst,
                   "How many new players one address may make at once after a quiet while")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  serve->callback([&] {
    options.database = database;
    ServeUntilStopped(options);
  });

  Operator::Post gift;
  std::string item;
  CLI::App* post = addCommand("post", "Put a gift in a player's post box");
  post->add_option("--uid", gift.uid, "The player, as their settings window shows")->required();
  post->add_option("--item", item)->required()->check(CLI::IsMember(kItems));
  post->add_option("--amount", gift.amount)->required();
  post->add_option("--title", gift.title);
  post->add_option("--content", gift.content);
  post->callback([&] {
    gift.item = kItems.at(item);
    fmt::print("Sent post {} to player {}\n", Operator::SendPost(database, gift), gift.uid);
  });

  std::string code;
  int jewels = 0;
  CLI::App* coupon = addCommand("coupon", "Make a code that pays each player once");
  coupon->add_option("--code", code)->required();
  coupon->add_option("--jewels", jewels)->required();
  coupon->callback([&] {
    Operator::AddCoupon(database, code, jewels);
    fmt::print("Added a coupon for {} jewels\n", jewels);
  });

  int version = 0;
  std::string file;
  bool forceUpdate = false;
  CLI::App* balance = addCommand("balance", "Publish balance data");
  balance->add_option("--version", version, "Games download it if this is above their own")->required();
  balance->add_option("file", file, "The balance data as JSON")->required()->check(CLI::ExistingFile);
  balance->add_flag("--force-update", forceUpdate,
                    "Publish it even though its FORCE_UPDATE_VERSION sends the games to the store");
  balance->callback([&] {
    const Operator::BalanceCheck check{
        .problem = [](std::string_view json) { return SpecCheck::Problem(json); },
        .warning = [](std::string_view json) -> std::optional<std::string> {
          const auto forced = SpecCheck::ForcedUpdate(engine::FromJson<GameSpec>(json).value_or(GameSpec()));
          if (!forced) return std::nullopt;
          return *forced + "; pass --force-update if that is meant";
        },
        .builtInVersion = GameConfiguration::LocalSpecVersion};
    const std::string json = ReadBalance(file);
    Operator::PublishBalance(database, version, json, check, forceUpdate);
    // Data may be published ahead of the version of the game that draws all of it.
    for (const std::string& line : Undrawn(json)) fmt::print("{}\n", line);
    fmt::print("Published balance data version {}\n", version);
  });

  CLI11_PARSE(app, argc, argv);
} catch (const std::exception& error) {
  fmt::print(stderr, "tibblefold-server: {}\n", error.what());
  return 1;
}
