/*
 * Turns taps on the edge arrows into steps of the world camera. OnClick adds the step of its row
 * in kSides to the camera's position, and the camera's change signals then make each arrow work
 * out anew whether it shows. The arrows share no state but WorldCamera's X and Y.
 */
#include "ui/hud/SwipeButton.h"

#include "ui/kit/Kit.h"
#include "world/MonoSwipe.h"
#include "world/WorldCamera.h"

namespace {

struct Side {
  const char* name;
  int stepX;
  int stepY;
  float degrees;
  Vec2 anchor;
  Vec2 offset;
};

// By direction. The upper arrow stands below the counters.
constexpr std::array<Side, 4> kSides{{
    {"buttonTop", 0, 1, 90, anchor::kTop, {0, -118}},
    {"buttonLeft", -1, 0, 180, anchor::kLeft, {32, -150}},
    {"buttonDown", 0, -1, -90, anchor::kBottom, {0, 66}},
    {"buttonRight", 1, 0, 0, anchor::kRight, {-32, -150}},
}};

// The value is the index, so the rows of kSides must keep the order of Direction.
const Side& SideOf(SwipeButton::Direction direction) { return kSides[static_cast<size_t>(direction)]; }

}  // namespace

View SwipeButton::AllFour() {
  const View root = View().Fill();
  for (const Direction direction : {Direction::TOP, Direction::LEFT, Direction::DOWN, Direction::RIGHT}) {
    View().Add<SwipeButton>(direction).Into(root.node());
  }
  return root;
}

void SwipeButton::Awake() {
  const Side& side = SideOf(direction);
  kit::Pressable(node())
      .Named(side.name)
      .Size(72, 72)
      .CenteredAt(side.anchor, side.offset)
      .With({kit::Picture("hud_arrow").Rotated(side.degrees)})
      .OnClick(this, &SwipeButton::OnClick);
  WorldCamera::OnChangeX.Connect(this, &SwipeButton::UpdateVisibility);
  WorldCamera::OnChangeY.Connect(this, &SwipeButton::UpdateVisibility);
  // The signals tell only of changes, so the first state is set here.
  UpdateVisibility();
}

void SwipeButton::OnClick() {
  if (MonoSwipe::locked) return;
  const Side& side = SideOf(direction);
  side.stepX != 0 ? WorldCamera::SetForceX(WorldCamera::X + side.stepX)
                  : WorldCamera::SetForceY(WorldCamera::Y + side.stepY);
}

// The screens form a cross, so a screen is at most one step from the hall.
void SwipeButton::UpdateVisibility() {
  const Side& side = SideOf(direction);
  // With the camera at (1, 0), the right arrow leads to (2, 0), a sum of 2, and hides; the left
  // one leads to (0, 0) and shows; the upper one leads to (1, 1), again 2, and hides.
  SetActive(std::abs(WorldCamera::X + side.stepX) + std::abs(WorldCamera::Y + side.stepY) <= 1);
}
