#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Shows the world of its own scene, centred on its node. The camera enabled last is the one in use.
class Camera final : public Component {
 public:
  // The camera in use, or none.
  static Camera* Main();

  Vec2 WorldToCanvas(Vec2 world) const;
  Vec2 CanvasToWorld(Vec2 canvas) const;
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  // The part of the world that it shows.
  Rect View() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
