#pragma once

#include "engine/base/Signal.h"
#include "engine/input/PointerTarget.h"

namespace engine {

// Makes its node's rectangle a button.
class Button final : public PointerTarget {
 public:
  Signal<> onClick;
  // One that is not interactable still takes the pointer, and does nothing with it.
  bool interactable = true;

 private:
  void Awake() override { node().blocksPointer = true; }
  void OnPointerClick(const Touch&) override {
    if (interactable) onClick.Raise();
  }
};

// A switch that every tap turns over.
class Toggle final : public PointerTarget {
 public:
  Signal<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetOn(bool on) {
    if (std::exchange(isOn_, on) != on) onValueChanged.Raise(on);
  }

 private:
  void Awake() override { node().blocksPointer = true; }
  void OnPointerClick(const Touch&) override { SetOn(!isOn_); }

  bool isOn_ = false;
};

}  // namespace engine
