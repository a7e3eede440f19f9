#pragma once

#include "core/Prelude.h"

// One of the three cups of the shuffle, with what lies under it.
class Cup final : public Component {
 public:
  // The rows of the table, back to front. A cup's parent decides which cups it passes in front of.
  using Markers = std::array<Node*, 3>;

  Cup(int order, Markers markers) : order(order), markers(markers) {}

  // Its place, 1 to 3 from the left.
  int order;
  bool isAnswer = false;
  Signal<> onClick;

  // Stands it at its place, closed, at once.
  void Settle();
  void Lift();
  void Lower();
  // Slides to its place, on an arc behind the others or in front of them.
  void Move(bool up, float duration);
  void SetTappable(bool tappable);

 private:
  void Awake() override;
  float HomeX() const { return 200.f * static_cast<float>(order) - 400; }

  const Markers markers;
  Node* cupRoot = nullptr;
  SpriteRenderer* itemImage = nullptr;
  Button* button = nullptr;
};
