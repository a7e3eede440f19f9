#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Math.h"

struct SDL_Texture;
struct SDL_Window;

namespace engine {

// Premultiplied ARGB pixels, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// A bitmap on the graphics card.
class Texture {
 public:
  // Without pixels it holds anything until it is written to.
  Texture(int width, int height, const uint32_t* pixels = nullptr);

  // Puts the bitmap's top left corner on that pixel.
  void Write(int x, int y, Bitmap bitmap);

  Vec2 size() const { return size_; }
  SDL_Texture* handle() const { return handle_.get(); }

 private:
  std::shared_ptr<SDL_Texture> handle_;
  Vec2 size_;
};

// Where a picture lies in a texture; uv.min belongs to its lower left corner.
struct TextureRegion {
  const Texture* texture;
  Rect uv;
};

struct Vertex {
  Vec2 position;
  uint8_t r, g, b, a;
  Vec2 uv;
};

// The thin layer over the platform's drawing calls. Unless it was given a window, it draws off screen, and starts
// up only when something is first drawn.
namespace Gpu {

// Throws std::runtime_error when the window cannot be drawn to.
void Attach(SDL_Window* window);
void Clear(Color color);
// Triangles in window pixels.
void Draw(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices);
void Present();
Bitmap ReadPixels();

// For measuring: the most that the textures have taken at a time, and a listener to every draw call.
size_t PeakTextureBytes();
inline std::function<void(const Texture&, std::span<const Vertex>, std::span<const int>)> onDraw;

}  // namespace Gpu
}  // namespace engine
