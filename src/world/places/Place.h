#pragma once

#include "core/Prelude.h"

// The panel of a screen beside the hall. It lies over the world, under the HUD, which shows it while the camera is on
// that screen.
class Place : public Component {
 public:
  virtual void Show() { SetActive(true); }
  virtual void Hide() { SetActive(false); }
  // Brings what it offers up to date with the player.
  virtual void UpdateView() {}

  bool IsShown() const { return node().ActiveSelf(); }
};
