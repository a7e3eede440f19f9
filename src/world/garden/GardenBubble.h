#pragma once

#include "core/Prelude.h"

// The bubble in which a pot, the pool or a plant shows what it waits for. A tap on it is a tap on its parent.
class GardenBubble final : public Component {
 public:
  // A new, hidden bubble whose tail points at that place of the parent.
  static GardenBubble& AddTo(Node& parent, Vec2 offset);

  void Show(Sprite sprite);
  void Hide() { SetActive(false); }

  Image* icon = nullptr;

 private:
  void Awake() override;

  Node* body = nullptr;
};
