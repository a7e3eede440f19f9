#pragma once

#include "core/Prelude.h"

// The buttons of DebugOptions, by category. F1 shows and hides it. It keeps to the lower half of the screen, so that
// what an action does can be watched. Only a game started with --debug has one.
class DebugPanel final : public Component {
  void Update() override;
  void Build();
  View Group(std::string_view category);

  Node* panel = nullptr;
};
