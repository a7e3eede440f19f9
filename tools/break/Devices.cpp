#include <fmt/core.h>
#include <fmt/ranges.h>

#include <atomic>
#include <set>
#include <thread>

#include "backend/Store.h"
#include "break/Household.h"
#include "break/Relay.h"
#include "core/GameMain.h"
#include "core/Prelude.h"
#include "data/PlayerDataManager.h"
#include "drive/SavedGame.h"
#include "support/ServerProcess.h"
#include "ui/popup/PopupManager.h"

namespace {

constexpr int kMostDevices = 3;
// A claim's place in the ledger: a post's pid, or a coupon's number after these.
constexpr int kCoupons = 200;
constexpr int kLedgerSize = 400;
// A device's copy of the player is written once a second, so a run may begin with that much less play than the last
// one ended with.
constexpr int kDeviceCopyLagSeconds = 2;
constexpr double kLongestHold = 3;

// What the devices of one player did, where it outlives their processes.
struct Ledger {
  std::atomic<int> uid;
  // Each claim that some device received.
  std::array<std::atomic<bool>, kLedgerSize> received;
  // The most play that each device has had.
  std::array<std::atomic<int>, kMostDevices> playTime;
  std::atomic<int> posts, coupons;
};

std::string CouponCode(int number) { return fmt::format("GIFT{}", number); }

std::optional<int> LedgerIndex(const Claim& claim) {
  for (const auto [prefix, first, end] :
       {std::tuple{std::string_view("post "), 0, kCoupons}, {std::string_view("coupon GIFT"), kCoupons, kLedgerSize}}) {
    if (!claim.id.starts_with(prefix)) continue;
    const int index = first + std::atoi(claim.id.c_str() + prefix.size());
    return index < end ? std::optional(index) : std::nullopt;
  }
  return std::nullopt;
}

void Require(bool holds, const std::string& what) {
  if (!holds) throw std::runtime_error(what);
}

// What holds after every frame of a device: its play never goes back, since the longer play is what goes on, and each
// claim is held once.
void Watch(Ledger& ledger, int device, bool& started) {
  if (!PlayerDataManager::Initialized) return;
  const int playTime = GamePlay().playTime;
  const int most = ledger.playTime[device];
  const int lag = started ? 0 : kDeviceCopyLagSeconds;
  Require(playTime + lag >= most, fmt::format("device {} went back from {} s of play to {} s", device, most, playTime));
  // From its first frame on, a run counts on from what it loaded.
  ledger.playTime[device] = std::exchange(started, true) ? std::max(most, playTime) : playTime;
  std::set<std::string> seen;
  for (const Claim& claim : Player().playerData.claims) {
    Require(seen.insert(claim.id).second, fmt::format("device {} holds {} twice", device, claim.id));
    if (const auto index = LedgerIndex(claim)) ledger.received[*index] = true;
  }
}

void CloseWindows(Driver& driver) {
  for (int tries = 0; tries < 5 && PopupManager::IsAnyOpened(); ++tries) driver.Back();
  if (Driver::Shown("PopupExitGame")) driver.Back();
}

void ClaimPost(Driver& driver) {
  CloseWindows(driver);
  if (!driver.TryTap("buttonPost")) return;
  driver.Wait(1);
  if (driver.TryTap("PopupPostbox/buttonGetReward")) driver.Wait(1);
  driver.TryTap("PopupReward/buttonConfirm");
  CloseWindows(driver);
}

void Redeem(Driver& driver, int coupon) {
  CloseWindows(driver);
  if (!driver.TryTap("buttonSettings") || !driver.TryTap("buttonCoupon") || !driver.TryTap("popupRedeem/inputField")) {
    return CloseWindows(driver);
  }
  driver.Type(CouponCode(coupon));
  driver.TryTap("popupRedeem/buttonConfirm");
  driver.Wait(1);
  driver.TryTap("PopupReward/buttonConfirm");
  CloseWindows(driver);
}

// One run of one device: a while of play, with claims, offline spells and slow saves, unless it is to behave.
void RunDevice(const std::filesystem::path& profile, const std::string& serverUrl, Ledger& ledger, int device,
               uint64_t seed, bool behave) {
  Process::StillAlive();
  Dice dice(seed);
  Relay relay(serverUrl);
  bool started = false;
  Driver::Options launch{.game = {.profile = profile, .server = relay.BaseUrl(), .language = "en"}, .seed = seed};
  if (!std::filesystem::exists(profile / "device-id")) launch.prepare = [] { SavedGame::Install(SavedGame::Rich); };
  launch.afterFrame = [&] {
    Watch(ledger, device, started);
    // Real time passes, so that the devices that play at once meet on the server.
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  };
  Driver driver(launch);
  driver.Onboard();
  ledger.uid = PlayerDataManager::UID;
  if (behave) {
    GameMain::Save(true);
    driver.Wait(3);
    return;
  }
  for (int errand = static_cast<int>(dice.Below(8)) + 2; errand > 0; --errand) {
    Process::StillAlive();
    switch (dice.Below(6)) {
      case 0: ClaimPost(driver); break;
      case 1: Redeem(driver, static_cast<int>(dice.Below(std::max(1, ledger.coupons.load())))); break;
      case 2:
        relay.SetOffline(true);
        driver.Play(dice.Magnitude(1, 120));
        relay.SetOffline(false);
        break;
      case 3:
        relay.HoldSaves(dice.Between(0.1, kLongestHold));
        GameMain::Save(true);
        ClaimPost(driver);
        relay.HoldSaves(0);
        break;
      case 4: GameMain::Save(true); break;
      default: driver.Play(dice.Magnitude(1, 200)); break;
    }
  }
  driver.Wait(1);
}

// A gift or a coupon, with the server's own commands.
void Give(const std::filesystem::path& database, Ledger& ledger, Dice& dice) {
  const std::string amount = std::to_string(dice.Below(900) + 100);
  if (dice.OneIn(2) && ledger.posts < kCoupons - 1) {
    ++ledger.posts;
    const char* item = dice.OneIn(3) ? "heart" : "gem";
    Require(ServerProcess::Command({"post", "--db", database, "--uid", std::to_string(ledger.uid.load()), "--item",
                                    item, "--amount", amount}),
            "the server sent no post");
  } else if (ledger.coupons < kLedgerSize - kCoupons) {
    const int number = ledger.coupons++;
    Require(ServerProcess::Command({"coupon", "--db", database, "--code", CouponCode(number), "--jewels", amount}),
            "the server made no coupon");
  }
}

std::vector<std::string> ClaimsLost(const PlayerData& copy, const Ledger& ledger) {
  std::vector<std::string> lost;
  for (int index = 0; index < kLedgerSize; ++index) {
    if (!ledger.received[index]) continue;
    const Claim claim = index < kCoupons ? Claim::OfPost(index, CurrencyType::Jewel, 0)
                                         : Claim::OfCoupon(CouponCode(index - kCoupons), 0);
    if (!copy.HasClaim(claim.id)) lost.push_back(claim.id);
  }
  return lost;
}

// The server's copy holds every claim that any device received.
void CheckClaims(const std::filesystem::path& database, const Ledger& ledger) {
  const auto saved = backend::Store(database).Save(ledger.uid);
  const auto copy = saved ? FromJson<PlayerData>(*saved) : std::nullopt;
  Require(copy.has_value(), "the server holds no copy of the player");
  if (const auto lost = ClaimsLost(*copy, ledger); !lost.empty()) {
    throw std::runtime_error(fmt::format("the server's copy lacks {}", fmt::join(lost, ", ")));
  }
}

// Tells what was tried.
std::string TryPlayer(int seed, int rounds) {
  Dice dice(seed);
  const TemporaryFolder folder;
  const std::filesystem::path database = folder / "server.db";
  const ServerProcess server(database);
  const Shared<Ledger> ledger;
  const int devices = dice.OneIn(2) ? 2 : 3;
  std::vector<std::filesystem::path> profiles;
  for (int device = 0; device < devices; ++device) {
    profiles.push_back(folder / fmt::format("device{}", device));
    std::filesystem::create_directories(profiles.back());
  }
  const auto run = [&](int device, bool behave) {
    return std::make_unique<Process>([&, device, behave, seed = dice.Seed()] {
      RunDevice(profiles[device], server.BaseUrl(), *ledger, device, seed, behave);
    });
  };

  int runs = 0;
  int together = 0;
  // The first device makes the player, and the others are the same player on other machines.
  run(0, true)->Join();
  for (int device = 1; device < devices; ++device) {
    std::filesystem::copy_file(profiles[0] / "device-id", profiles[device] / "device-id");
  }
  try {
    for (int round = 0; round < rounds; ++round) {
      for (int gift = static_cast<int>(dice.Below(3)); gift >= 0; --gift) Give(database, *ledger, dice);
      std::vector<std::unique_ptr<Process>> playing;
      for (int device = 0; device < devices; ++device) {
        if (dice.OneIn(3)) continue;
        playing.push_back(run(device, false));
        if (dice.OneIn(2)) std::this_thread::sleep_for(std::chrono::duration<double>(dice.Between(0, 2)));
      }
      for (const auto& process : playing) process->Join();
      runs += std::ssize(playing);
      if (playing.size() > 1) together += std::ssize(playing);
    }
    // Each device in turn then behaves, and the last has every claim.
    for (int device = 0; device < devices; ++device) run(device, true)->Join();
    CheckClaims(database, *ledger);
  } catch (const std::exception& error) {
    const std::string kept = folder.path().string() + "-failed";
    std::filesystem::rename(folder.path(), kept);
    throw std::runtime_error(fmt::format("{}; see {}", error.what(), kept));
  }
  return fmt::format("{} devices, {} runs of which {} beside another, {} claims", devices, runs, together,
                     std::ranges::count_if(ledger->received, [](const auto& held) { return held.load(); }));
}

}  // namespace

bool TryDevices(const Trial& trial) {
  const int failed = Process::RunAll(trial.seeds, trial.jobs, [&](int index) {
    const int seed = trial.firstSeed + index;
    try {
      fmt::print("seed {} passed: {}\n", seed, TryPlayer(seed, trial.rounds));
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("seed {} FAILED: {}", seed, error.what()));
    }
  });
  fmt::print("{} of {} seeds failed\n", failed, trial.seeds);
  return failed == 0;
}
