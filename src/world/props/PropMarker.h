#pragma once

#include "core/Prelude.h"

// A bubble with one picture that bobs over a prop, whatever the height of the prop's level. It is a child of the
// prop, so a tap on it is a tap on the prop.
class PropMarker final : public Component {
 public:
  // It starts hidden, that many world units to the right of the prop's middle.
  explicit PropMarker(float offsetX = 0) : offsetX(offsetX) {}

  // Makes it hang under a fixed point of the prop instead, with its tail upwards.
  void HangFrom(Vec2 point);
  void Set(bool shown, Sprite picture = {});
  Sprite Picture() const { return icon->sprite(); }

 private:
  void Awake() override;

  const float offsetX;
  bool hanging = false;
  Image* icon = nullptr;
};
