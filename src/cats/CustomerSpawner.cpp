/*
 * Turns the balance rows for cats and toys into visiting cats. Two event handlers add to shared
 * static lists the cat numbers and toy ids whose conditions the player has met. SpawnCustomer then
 * draws one row of each kind by weight from those lists, and returns null when either draw finds
 * nothing. TakeCat sets up the pooled entity, but putting it in the line is left to the caller.
 * Until both lists have entries, only the option "first" yields a cat.
 */
#include "cats/CustomerSpawner.h"

#include "cats/Customer.h"
#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "core/ResourceManager.h"
#include "core/util/Utils.h"
#include "data/PlayerDataManager.h"
#include "data/spec/SpecDataManager.h"
#include "progression/tutorial/TutorialButton.h"

namespace {

constexpr const char* kAnyCaller = "none";
constexpr float kFirstCustomerHeadStart = 36;
// A run's first cats are already on their way, each in a band of its own above the door.
constexpr int kStaggeredCats = 5;
constexpr float kNearestBand = 10;
constexpr float kBandSpacing = 5;
// Twice this reach is 4.5, less than the spacing of 5, so neighbouring bands stay 0.5 apart and
// cannot overlap.
constexpr float kBandReach = 2.25f;

bool Holds(const std::vector<int>& list, int number) { return std::ranges::find(list, number) != list.end(); }

// None for a guest's row.
std::optional<int> CatNumber(const CustomerSpecData& row) {
  // "cat_12" gives 12, while "special_1" gives none.
  const auto parts = Split(row.id, '_');
  return parts.size() > 1 && parts[0] == "cat" ? ParseInt(parts[1]) : std::nullopt;
}

// An empty column asks for nothing, and an id that is no number is looked up as -1.
bool OwnsTool(const std::string& id) { return id.empty() || Player().IsToolExist(ParseInt(id).value_or(-1)); }

bool OwnsLevel(const std::string& key) {
  if (key.empty() || key == "0") return true;
  // "8_1" asks IsPurchased for "8" and 1; a key without an underscore fails.
  const auto parts = Split(key, '_');
  return parts.size() > 1 && Player().IsPurchased(parts[0], ParseInt(parts[1]).value_or(-1));
}

bool Qualifies(const CustomerSpecData& row) {
  return Player().FootPrint() >= row.min_foot && OwnsTool(row.tool_1) && OwnsTool(row.tool_2) && OwnsTool(row.tool_3) &&
         OwnsLevel(row.deco_1) && OwnsLevel(row.deco_2);
}

// One of the rows that may be drawn, by its probability; null when there is none.
template <class Row>
const Row* Draw(const std::vector<Row>& rows, auto mayBeDrawn) {
  std::vector<const Row*> candidates;
  std::vector<float> weights;
  for (const Row& row : rows) {
    if (!mayBeDrawn(row)) continue;
    candidates.push_back(&row);
    weights.push_back(static_cast<float>(row.probability));
  }
  // Both vectors grow together, so the index drawn from the weights also picks the row.
  return candidates.empty() ? nullptr : candidates[Utils::GetRandomProbIndex(weights)];
}

}  // namespace

// The handlers end with this spawner, but the lists that they fill are static and outlive it.
void CustomerSpawner::RegisterEvent() {
  GameEventManager::Listen(WorldEvent::UPDATE_SPAWNABLES, this, UpdateSpawnAble);
  GameEventManager::Listen(WorldEvent::UPDATE_ORDERABLES, this, UpdateOrderAble);
}

void CustomerSpawner::UpdateSpawnAble() {
  for (const CustomerSpecData& row : SpecDataManager::GetCustomerSpecDatas()) {
    const std::optional<int> number = CatNumber(row);
    std::vector<int>& cats = SpawnAbleCatIdsDictionary[row.need_key.empty() ? kAnyCaller : row.need_key];
    // The Holds test keeps a number from being listed twice, however often the event is sent.
    if (number && !Holds(cats, *number) && Qualifies(row) && ResourceManager::CanDraw(row)) cats.push_back(*number);
  }
}

void CustomerSpawner::UpdateOrderAble() {
  for (const ToolSpecData& row : SpecDataManager::GetToolSpecDatas()) {
    if (Player().AccumulatedHeart() >= row.spawn_condition && !Holds(OrderableToolIds, row.id) &&
        ResourceManager::CanDraw(row)) {
      OrderableToolIds.push_back(row.id);
    }
  }
}

Customer* CustomerSpawner::SpawnCustomer(const std::string& option) {
  if (option == "first") return &TakeCat(1, 1, FirstCustomerStart(), Customer::kFirstCustomerKey);

  const auto* cat = Draw(SpecDataManager::GetCustomerSpecDatas(), [&](const CustomerSpecData& row) {
    const std::optional<int> number = CatNumber(row);
    return number &&
           (Holds(SpawnAbleCatIdsDictionary[kAnyCaller], *number) || Holds(SpawnAbleCatIdsDictionary[option], *number));
  });
  const auto* tool = Draw(SpecDataManager::GetToolSpecDatas(),
                          [](const ToolSpecData& row) { return Holds(OrderableToolIds, row.id); });
  if (!cat || !tool) return nullptr;
  // The position is asked for only after both draws succeed, so a failed spawn uses up no band.
  return &TakeCat(CatNumber(*cat).value_or(0), tool->id, NextStartPosition(option == "promote"), "");
}

Customer& CustomerSpawner::TakeCat(int catId, int toolId, Vec2 startPosition, const std::string& tutorialKey) const {
  auto& cat = CorePool().Spawn<Customer>("Customer", *spawnRoot, startPosition);
  cat.CatId = catId;
  cat.ToolId = toolId;
  cat.startPosition = startPosition;
  cat.tutorialButton->SetKey(tutorialKey);
  // The one that a tutorial page points at has come for the lesson, which a house in a mess must not call off.
  cat.staysForItsOrder = !tutorialKey.empty();
  cat.InitializeEntity();
  return cat;
}

Vec2 CustomerSpawner::NextStartPosition(bool promoted) {
  // The first cat starts 7.75 to 12.25 above the door, the fifth around 30; a promoted one takes
  // the lower edge of its band. From the sixth on, the zero vector leaves the place to the line.
  if (firstEnter >= kStaggeredCats) return {};
  const float band = kNearestBand + kBandSpacing * static_cast<float>(firstEnter++);
  return GameMain::doorPoint + Vec2{0, band + (promoted ? -kBandReach : Random::Range(-kBandReach, kBandReach))};
}

// WatingSystem::Sort knows the tutorial's cat by comparing its startPosition with this value, so
// both must come from here.
Vec2 CustomerSpawner::FirstCustomerStart() {
  return GameMain::customerSpawnStartPoint - Vec2{0, kFirstCustomerHeadStart};
}

void CustomerSpawner::Despawn(Customer& customer) { CorePool().Despawn(customer.node()); }

// The end is checked once a second against the server's clock. A second start during a boost moves
// the shared end time, and both routines then wait for it.
Routine CustomerSpawner::StartFlowerBedSpawnBoost() {
  SpawnBoost = true;
  SpawnBoostTime = GameMain::ServerDateTime().AddSeconds(OptionInt("SEC_DURATION_FLOWER_BED"));
  while (GameMain::ServerDateTime() < SpawnBoostTime) co_await WaitRealSeconds(1);
  SpawnBoost = false;
}
