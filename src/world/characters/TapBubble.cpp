/*
 * Hangs a bubble with a picture on the wearer's node and returns it, so that the caller can show,
 * hide or change it.
 */
#include "world/characters/TapBubble.h"

#include "ui/kit/Kit.h"

namespace {

constexpr float kSignEdge = 46;
constexpr Rect kTapArea{{-0.8f, 0}, {0.8f, 1.5f}};
// Over the characters, under the pickups.
constexpr int kTapPriority = 2;

}  // namespace

Node& AddTapBubble(Node& wearer, std::string name, Vec2 offset, Sprite sign) {
  Node& bubble = kit::InWorld(wearer, offset, kit::Bubble({kit::Picture(sign, kSignEdge)}));
  bubble.name = std::move(name);
  // The area is 1.6 units wide and reaches 1.5 up from the bubble's own origin, not the wearer's.
  bubble.Add<BoxCollider>(kTapArea, kTapPriority);
  return bubble;
}
