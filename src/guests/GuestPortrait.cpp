/*
 * Loops through three poses of one sprite sheet for as long as its routine runs; a round takes 1.4
 * + 0.9 + 0.5 = 2.8 seconds.
 */
#include "guests/GuestPortrait.h"

#include "core/ResourceManager.h"

namespace {

struct Pose {
  int frame;
  float seconds;
};
constexpr Pose kPoses[] = {{0, 1.4f}, {3, 0.9f}, {4, 0.5f}};

}  // namespace

void GuestPortrait::Awake() { figure = &node().Add<Image>(); }

Routine GuestPortrait::Animate() {
  const SpriteSheet sheet = ResourceManager::GetCurrentExtraSprite(extraId);
  for (;;) {
    for (const Pose pose : kPoses) {
      figure->SetSprite(sheet[pose.frame]);
      co_await WaitSeconds(pose.seconds);
    }
  }
}
