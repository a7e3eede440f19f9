#pragma once

#include "core/Prelude.h"
#include "progression/events/PeriodicEventManager.h"

// One cell of a gacha board: a reward under a cover, which comes off for good when the cell is bought. A reward is
// named by a key such as "heart_7". The order of the keys is drawn once for the device; which of them are bought is
// saved with the player, for the event of the board.
class CellEventGacha final : public Component {
 public:
  static constexpr int kCount = 36;

  CellEventGacha(PeriodicEvent::EventType event, std::string key, Sprite cover)
      : event(event), key(std::move(key)), cover(cover) {}

  // All keys, in this device's order.
  static std::vector<std::string> GetItems();

  void UpdateView();
  bool IsPurchased() const;
  // Records the cell as bought and pays its reward, once the price has been taken.
  void ProcessReward();

  Signal<> onClicked;

  // The cell that was picked last, on any board.
  static inline Weak<CellEventGacha> selected;

 private:
  void Awake() override;
  void OnClick();

  PeriodicEvent::EventType event;
  std::string key;
  Sprite cover;
  Button* buttonSelect = nullptr;
  Node* boughtMark = nullptr;
  Node* selectedMark = nullptr;
  Node* coverImage = nullptr;
};
