#pragma once

#include "core/Prelude.h"

class Customer;

// Makes the visiting cats. It keeps the lists of the cats that may come and of the toys that they may order, which
// only grow as the player progresses, and it runs the flower bed's boost.
class CustomerSpawner final : public Tracked {
 public:
  void RegisterEvent();
  static void UpdateSpawnAble();
  static void UpdateOrderAble();

  // A cat that has yet to join the line; none when no cat may come or no toy may be ordered. The option is empty,
  // "first" for the tutorial's cat, or the caller whose own cats may come too: "promote", "pomeranian" or "sheep".
  Customer* SpawnCustomer(const std::string& option);
  static void Despawn(Customer& customer);
  // Inside the hall, so that the tutorial's cat does not keep the player waiting.
  static Vec2 FirstCustomerStart();

  static Routine StartFlowerBedSpawnBoost();

  Node* spawnRoot = nullptr;

  // Cat numbers by the caller that they answer to; those under "none" answer to all.
  static inline std::map<std::string, std::vector<int>> SpawnAbleCatIdsDictionary;
  static inline std::vector<int> OrderableToolIds;
  // While it lasts, cats walk faster.
  static inline bool SpawnBoost = false;
  static inline DateTime SpawnBoostTime;

 private:
  Customer& TakeCat(int catId, int toolId, Vec2 startPosition, const std::string& tutorialKey) const;
  Vec2 NextStartPosition(bool promoted);

  int firstEnter = 0;
};
