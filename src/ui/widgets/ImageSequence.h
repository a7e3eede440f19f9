#pragma once

#include "core/Prelude.h"

// Shows its frames in turn on an image, for as long as it is enabled.
class ImageSequence final : public Component {
 public:
  explicit ImageSequence(std::vector<Sprite> sprites = {}) : sprites(std::move(sprites)) {}

  std::vector<Sprite> sprites;
  // The node's own when not set.
  Image* image = nullptr;

 private:
  static constexpr float kFrameSeconds = 30 * Time::kFixedStep;

  void OnEnable() override {
    if (!image) image = node().Get<Image>();
    StopAllRoutines();
    StartRoutine(Play());
  }

  Routine Play() {
    for (size_t index = 1;; ++index) {
      if (!sprites.empty()) {
        image->SetSprite(sprites[index % sprites.size()]);
        image->SetNativeSize();
      }
      co_await WaitRealSeconds(kFrameSeconds);
    }
  }
};
