#pragma once

#include "ui/popup/Popup.h"

class SpriteButton;

// Something in the world that opens a window when it is tapped, and counts that tap for the tutorial.
class Facility : public Component {
 public:
  explicit Facility(Popup::Type window) : window(window) {}

 protected:
  // Overrides call this first.
  void Awake() override;
  virtual void OnClick();

  const Popup::Type window;
  SpriteButton* spriteButton = nullptr;
};

// The lab's cleaner. It has no charge, and so no marker.
class Cleaner final : public Facility {
 public:
  Cleaner() : Facility(Popup::Type::Cleaning) {}
};

// The board by the door, where the player chooses a name. It is no decoration, and always stands there.
class Signboard final : public Facility {
 public:
  Signboard() : Facility(Popup::Type::Nickname) {}

 private:
  void Awake() override;
};
