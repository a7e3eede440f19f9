/*
 * Fills a served cat's time between its table and the door. Stroll takes a few short random walks,
 * then lets ChooseActivity draw at most one facility by weight. Enjoy leads the cat there, pauses,
 * drops one pickup, pauses again and returns it to the main area. CurrentEntityBound follows the
 * cat to the facility and back, because SpawnPickup hands it to each drop.
 */
#include "cats/Customer.h"
#include "core/util/Utils.h"
#include "data/PlayerDataManager.h"
#include "data/spec/Options.h"
#include "world/EntityBound.h"

// Something that a served cat may do before it goes home. It stays for two pauses, and drops one pickup between them.
struct Customer::Activity {
  struct Pause {
    float shortest, longest;
  };
  // What it drops by chance in place of a heart.
  struct Treat {
    // An activity that leaves its treat empty has no percentOption, so DrawTreat is false and the
    // cat drops its usual hearts.
    CurrencyType type = CurrencyType::Heart;
    const char* percentOption = nullptr;
    // Scales the option before the roll: an option of 5 with a factor of 2 rolls at 10 percent.
    float percentFactor = 1;
  };

  const char* weightOption;
  const char* spot;
  const char* area;
  Pause before, after;
  Treat treat;
  // The facility's uses, of which one must be left. Cats do not use them up.
  int GamePlayData::* usesLeft = nullptr;
  // Half of the cats go here instead.
  const char* otherSpot = nullptr;
  const char* otherArea = nullptr;

  bool Offered() const { return EntityBound::Find(spot).present && (!usesLeft || GamePlay().*usesLeft > 0); }
  bool DrawTreat() const {
    return treat.percentOption && Utils::RollPercent(treat.percentFactor * Option(treat.percentOption));
  }
};

namespace {

constexpr int kMostShortWalks = 4;

}  // namespace

Routine Customer::Stroll() {
  for (int walks = Random::Range(0, kMostShortWalks + 1); walks > 0; --walks) {
    const Vec2 direction = Random::InsideUnitCircle().Normalized();
    // The direction has length 1, so the range alone sets the step, and the clamp shortens one
    // that would leave the main area.
    co_await WalkTo(EntityBound::Main().Clamp(Position() + direction * Random::Range(1.f, 3.f)));
    co_await WaitSeconds(Random::Range(0.f, 2.f));
  }
  if (const Activity* activity = ChooseActivity()) co_await Enjoy(activity);
}

// Null for a cat that has seen enough.
const Customer::Activity* Customer::ChooseActivity() {
  using enum CurrencyType;
  // clang-format off
  static constexpr Activity kActivities[] = {
      {"PROB_CUSTOMER_WATER", "water", "main", {11, 13}, {11, 13},
       {FootPrint, "PROB_CUSTOMER_FOOT_WATER", 2}, &GamePlayData::foodTableCount},
      {"PROB_CUSTOMER_SCRATCH", "scratch", "main", {11, 13}, {11, 13},
       {FootPrint, "PROB_CUSTOMER_FOOT_SCRATCHER", 2}, &GamePlayData::scratcherCount},
      {"PROB_CUSTOMER_CLEAN", "cleaner", "lab", {2, 6}, {2, 8}, {}},
      {"PROB_CUSTOMER_PAPER_DESK", "paper_desk", "lab", {5, 11}, {5, 11}, {}},
      {"PROB_CUSTOMER_FLOWER_BED", "flower_bed", "lab", {5, 8}, {5, 8}, {}},
      {"PROB_CUSTOMER_REFRIGERATOR", "refrigerator", "lab", {5, 11}, {5, 11}, {}},
      {"PROB_CUSTOMER_WATER_POOL", "water_pool", "park", {10, 30}, {10, 30}, {}, nullptr, "water_pool_2", "park_2"},
      {"PROB_CUSTOMER_BEACH_TREE", "beach_tree", "beach", {10, 15}, {10, 15}, {Clam, "PROB_CUSTOMER_FOOT_BEACH_TREE"}},
      {"PROB_CUSTOMER_BEACH_SAND", "beach_sand", "beach", {10, 15}, {10, 15}, {Clam, "PROB_CUSTOMER_FOOT_BEACH_SAND"}},
  };
  // clang-format on

  std::vector<const Activity*> candidates{nullptr};
  // Doing nothing is entry 0 of both lists. They must grow in step, since the index drawn from the
  // weights picks the candidate: when water is not offered, scratch takes index 1 in both.
  std::vector<float> weights{Option("PROB_CUSTOMER_NOTHING")};
  for (const Activity& activity : kActivities) {
    if (!activity.Offered()) continue;
    candidates.push_back(&activity);
    weights.push_back(Option(activity.weightOption));
  }
  // The pointer leads into a static table, so it stays valid while Enjoy is suspended.
  return candidates[Utils::GetRandomProbIndex(weights)];
}

Routine Customer::Enjoy(const Activity* activity) {
  const bool other = activity->otherSpot && Random::Value() <= 0.5f;
  const EntityBound& area = EntityBound::Find(other ? activity->otherArea : activity->area);
  // One random point for each junction, drawn once and kept, so that the way back passes the same
  // points in reverse.
  std::vector<Vec2> way;
  for (const EntityBound* junction : EntityBound::Route(EntityBound::Main(), area)) way.push_back(junction->Random());

  for (const Vec2 point : way) co_await WalkTo(point);
  co_await WalkTo(EntityBound::Find(other ? activity->otherSpot : activity->spot).Random());
  SetState(CatState::Idle);
  CurrentEntityBound = &area;

  co_await WaitSeconds(Random::Range(activity->before.shortest, activity->before.longest));
  // A treat replaces the whole of SpawnSoftCurrency, so the toy gains no experience and no
  // seasonal point is rolled for this drop.
  if (activity->DrawTreat()) {
    SpawnPickup(activity->treat.type, 1);
  } else {
    SpawnSoftCurrency();
  }
  co_await WaitSeconds(Random::Range(activity->after.shortest, activity->after.longest));

  // ExitTable set Move before the stroll and does not set it again for the way to the door, so the
  // Idle of the visit has to end here.
  SetState(CatState::Move);
  std::ranges::reverse(way);
  for (const Vec2 point : way) co_await WalkTo(point);
  CurrentEntityBound = &EntityBound::Main();
}
