#pragma once

#include "engine/base/Signal.h"
#include "engine/input/PointerTarget.h"

namespace engine {

class Image;

// A value from 0 to 1 that follows the finger across its node. It fills an image and moves a handle along it.
class Slider final : public PointerTarget {
 public:
  Slider(Image& fill, Node& handle) : fill_(fill), handle_(handle) {}

  Signal<float> onValueChanged;

  float value() const { return value_; }
  void SetValueWithoutNotify(float value);

 private:
  void Awake() override;
  bool TakesDrags() const override { return true; }
  void OnPointerDown(const Touch& touch) override { OnDrag(touch); }
  void OnDrag(const Touch& touch) override;

  Image& fill_;
  Node& handle_;
  float value_ = 0;
};

}  // namespace engine
