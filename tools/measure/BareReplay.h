#pragma once

#include <vector>

#include "engine/render/Gpu.h"

// Records the game's draw calls for as long as it lives, to draw the same triangles again with nothing but SDL.
class BareReplay {
 public:
  BareReplay();
  BareReplay(const BareReplay&) = delete;
  ~BareReplay();

  // Draws what was recorded as one frame, and waits until it is finished.
  void Draw() const;

 private:
  struct Call {
    engine::Texture texture;
    std::vector<engine::Vertex> vertices;
    std::vector<int> indices;
  };

  std::vector<Call> calls_;
};
