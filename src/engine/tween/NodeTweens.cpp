/*
 * Builds tweens for nodes and renderers from Progress, To and Field. They hold references into the
 * object they animate, so that same object must be the target: its lifetime is what stops the
 * tween from touching it later.
 */
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

Tween Move(Node& node, Vec2 worldPosition, float seconds) {
  return To(
      node, [&node] { return node.WorldPosition(); }, [&node](Vec2 position) { node.SetWorldPosition(position); },
      worldPosition, seconds);
}

Tween MoveLocal(Node& node, Vec2 position, float seconds) { return Field(node, node.position, position, seconds); }
// Writes one coordinate, so an X and a Y tween can run side by side with different eases.
Tween MoveLocalX(Node& node, float x, float seconds) { return Field(node, node.position.x, x, seconds); }
Tween MoveLocalY(Node& node, float y, float seconds) { return Field(node, node.position.y, y, seconds); }

Tween Jump(Node& node, Vec2 worldPosition, float height, int jumps, float seconds) {
  // Shared by both callbacks: the start is stored when the tween begins, and read at each step.
  const auto from = std::make_shared<Vec2>();
  const auto apply = [=, &node](float t) {
    const float hop = t >= 1 ? 0 : std::fmod(t * static_cast<float>(jumps), 1.f);
    // The parabola peaks at exactly the height: with 2 jumps, t = 0.25 gives hop 0.5 and 4 * 0.5 *
    // 0.5 = 1.
    node.SetWorldPosition(Lerp(*from, worldPosition, t) + Vec2{0, 4 * height * hop * (1 - hop)});
  };
  return Progress(node, seconds, apply, [from, &node] { *from = node.WorldPosition(); }).SetEase(Ease::Linear);
}

Tween Scale(Node& node, Vec2 scale, float seconds) { return Field(node, node.scale, scale, seconds); }
Tween Scale(Node& node, float scale, float seconds) { return Scale(node, Vec2{scale, scale}, seconds); }
Tween Rotate(Node& node, float degrees, float seconds) { return Field(node, node.rotation, degrees, seconds); }
Tween Fade(Node& node, float alpha, float seconds) { return Field(node, node.alpha, alpha, seconds); }

Tween Resize(Node& node, Vec2 size, float seconds) {
  return To(
      node, [&node] { return node.RequestedSize(); }, [&node](Vec2 value) { node.SetSize(value); }, size, seconds);
}

Tween PopIn(Node& node, float seconds, float scale) {
  // Must come before the new tween is made, or it would be killed too.
  Kill(node);
  // Set at once, since the tween itself first acts at the next Advance.
  node.SetScale(0);
  return Scale(node, scale, seconds).SetEase(Ease::OutBack);
}

Tween Fade(Renderer& renderer, float alpha, float seconds) { return Field(renderer, renderer.color.a, alpha, seconds); }
// Writes the whole colour, alpha included, so it competes with a Fade of the same renderer.
Tween Tint(Renderer& renderer, Color color, float seconds) { return Field(renderer, renderer.color, color, seconds); }

}  // namespace engine::tween
