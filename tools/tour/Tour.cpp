/*
 * Plays each leg that has a wanted stop in a forked child, one at a time, and folds the exit
 * statuses into one verdict. In the child, a walk starts the driver on a temporary profile, makes
 * the moves of the stops in order and lets the screen settle after each. A wanted stop is then
 * pictured if a folder is set, and proofread otherwise. The child prints the faults itself.
 */
#include "tour/Tour.h"

#include <sys/wait.h>
#include <unistd.h>

#include <regex>

#include "support/TemporaryFolder.h"
#include "tour/Proofreader.h"
#include "tour/Stops.h"

namespace {

// For windows to pop in and panels to come to rest.
constexpr double kSettleSeconds = 0.8;
// A tutorial page is pictured while its finger's ring has spread most of the way and can still be seen.
constexpr float kRingFaded = 0.45f;
constexpr float kRingGone = 0.25f;
constexpr int kFramesOfAMotion = 66;

// Steps until the ring's alpha lies between 0.25 and 0.45, say at 0.4. Gives up after 66 frames,
// so a ring that never gets there cannot hang the tour, and returns at once if there is no ring.
void UntilTheRingSpreads(Driver& driver) {
  const Node* ring = Driver::Shown("TutorialView/fingerCorrect") ? Scene::Root().Find("ripple") : nullptr;
  const auto spread = [ring] { return ring->alpha < kRingFaded && ring->alpha > kRingGone && ring->scale.x > 0; };
  for (int frame = 0; ring && frame < kFramesOfAMotion && !spread(); ++frame) {
    driver.Step();
  }
}

bool Wanted(const Tour& tour, const Stop& stop) { return std::regex_search(stop.name, std::regex(tour.only)); }

// One leg, in the process that plays it.
class Walk {
 public:
  Walk(const Tour& tour, const Leg& leg) : tour_(tour), leg_(leg), driver_(Options()) {}

  bool Run() {
    if (leg_.player) driver_.UntilPlaying();
    // Unwanted stops are still played, as later ones are reached from them. If only the third of
    // five is wanted, the first two are passed without a look and the last two are never played.
    auto left = std::ranges::count_if(leg_.stops, [this](const Stop& stop) { return Wanted(tour_, stop); });
    for (auto stop = leg_.stops.begin(); left > 0; ++stop) {
      try {
        for (const Move& move : stop->moves) move.action(driver_);
        driver_.Wait(kSettleSeconds);
        if (Wanted(tour_, *stop)) LookAt(*stop);
      } catch (const std::exception& error) {
        Tell(fmt::format("{}: cannot be reached: {}", stop->name, error.what()));
      }
      // Outside the try, so a wanted stop that could not be reached counts as well. Otherwise the
      // loop would run past the last stop.
      left -= Wanted(tour_, *stop);
    }
    return flawless_;
  }

 private:
  Driver::Options Options() const {
    Driver::Options options{.game = {.profile = profile_.path(), .language = tour_.language},
                            .now = leg_.now,
                            .width = tour_.width,
                            .height = tour_.height};
    if (leg_.player) options.prepare = [this] { SavedGame::Install(leg_.player); };
    return options;
  }

  void LookAt(const Stop& stop) {
    if (!tour_.pictures.empty()) {
      UntilTheRingSpreads(driver_);
      return Driver::Shot(tour_.pictures / (stop.name + ".png"));
    }
    const auto read = [&](Node& root) {
      for (const std::string& fault : proofreader_.Read(root, stop.name)) Tell(fault);
    };
    read(Scene::Root());
    for (const std::string& fault : proofreader_.ReadTutorial(stop.name, [this] { driver_.Step(); })) Tell(fault);
    if (stop.rows) stop.rows(driver_, read);
  }

  void Tell(const std::string& fault) {
    fmt::print("{} {}\n", tour_.language, fault);
    flawless_ = false;
  }

  const Tour& tour_;
  const Leg& leg_;
  // Must stay above the driver, whose options take its path during construction.
  TemporaryFolder profile_;
  Driver driver_;
  Proofreader proofreader_;
  bool flawless_ = true;
};

bool WalkInChild(const Tour& tour, const Leg& leg) {
  // Output still buffered here would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot start a process");
  if (child == 0) {
    bool flawless = false;
    try {
      flawless = Walk(tour, leg).Run();
    } catch (const std::exception& error) {
      fmt::print("{}: {}\n", leg.stops.front().name, error.what());
    }
    // _exit does not flush, so the faults would be lost without this.
    std::fflush(nullptr);
    _exit(flawless ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) fmt::print("the leg from {} died of signal {}\n", leg.stops.front().name, WTERMSIG(status));
  return status == 0;
}

}  // namespace

bool Tour::Run() const {
  std::vector<Leg> legs = TourLegs();
  std::erase_if(legs, [this](const Leg& leg) {
    return std::ranges::none_of(leg.stops, [this](const Stop& stop) { return Wanted(*this, stop); });
  });
  if (legs.empty()) throw std::runtime_error("no stop matches " + only);
  if (!pictures.empty()) std::filesystem::create_directories(pictures);
  bool flawless = true;
  // Not &&, which would skip the remaining legs after the first flawed one.
  for (const Leg& leg : legs) flawless &= WalkInChild(*this, leg);
  return flawless;
}
