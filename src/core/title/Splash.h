#pragma once

#include "core/Prelude.h"

// The card that a run begins with. After a moment it has the next scene loaded, and fades away over it.
class Splash final : public Component {
 public:
  explicit Splash(std::function<void()> loadNextScene) : loadNextScene(std::move(loadNextScene)) {}

 private:
  void Awake() override;
  void Start() override { StartRoutine(HandOver()); }
  Routine HandOver();

  std::function<void()> loadNextScene;
};
