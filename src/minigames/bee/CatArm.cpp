/*
 * Swings the arm until a punch is asked for, then holds its angle and runs the paw out and back.
 * During a punch, Update looks for a creature first and moves the paw after, so a touch turns the
 * paw round in that same frame, and onTouched is raised before onReturning.
 */
#include "minigames/bee/CatArm.h"

#include "engine/scene/Time.h"
#include "minigames/Stagecraft.h"
#include "minigames/bee/Flyer.h"

namespace {

constexpr Vec2 kFirstArmPos{0, 394};
constexpr float kFullStretch = 1200;
// Units per frame.
constexpr float kPunchSpeed = 10;
// Degrees, and degrees per second.
constexpr float kUpperLimit = 34.61f;
constexpr float kLowerLimit = -13.6f;
constexpr float kRotateSpeed = 19.4f;

}  // namespace

void CatArm::Awake() {
  const View dots = View().As(FIELD(aim));
  for (float y = kFirstArmPos.y + 110; y < kFullStretch; y += 46) {
    dots.With(
        {kit::Picture("ui_disc", 12).Tint(theme::kInk.WithAlpha(0.3f * (1.15f - y / kFullStretch))).Offset({0, y})});
  }
  // Long enough to leave the tallest screen at full stretch.
  const View fur = stage::Tiles("bee_arm", -40, -1500).Width(Sprite("bee_arm").Size().x);
  View(node()).With({dots, View().As(FIELD(arm)).With({fur, stage::Prop("bee_paw")})});
}

void CatArm::Reset() {
  arm->position = kFirstArmPos;
  aim->visible = true;
  punching = returning = collided = false;
}

void CatArm::Update() {
  if (!punching) return Swing();
  aim->visible = false;
  if (!collided) FeelForCreatures();
  MovePaw();
}

void CatArm::Swing() {
  angle += (angleUp ? kRotateSpeed : -kRotateSpeed) * Time::Delta();
  // The limits turn the swing but do not clamp it, so the angle may pass one by a frame's worth.
  if (angle > kUpperLimit) angleUp = false;
  if (angle < kLowerLimit) angleUp = true;
  node().rotation = angle;
}

void CatArm::MovePaw() {
  float& stretch = arm->position.y;
  if (!returning) {
    stretch += kPunchSpeed;
    // Starting at 394, the paw turns round at 1204, the first step past 1200, after 81 frames.
    returning = stretch > kFullStretch;
    return;
  }
  stretch -= kPunchSpeed;
  // Reset comes first, so at the last onReturning of a punch IsPunching is already false.
  if (stretch < kFirstArmPos.y) Reset();
  onReturning.Raise();
}

void CatArm::FeelForCreatures() {
  for (Flyer* creature : creatures) {
    if (!creature->ActiveAndEnabled() || Distance(creature->Position(), arm->WorldPosition()) > kReach) continue;
    collided = returning = true;
    return onTouched.Raise(*creature);
  }
}
