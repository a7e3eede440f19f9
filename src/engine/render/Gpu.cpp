/*
 * Holds the one renderer that everything here draws with, in file-wide variables. Attach makes it
 * for a window; failing that, the first call that needs it opens an off-screen window of Screen's
 * size, and Present then reads back a pixel instead of showing a frame. Textures are made on that
 * renderer and keep the count of bytes in use.
 */
#include "engine/render/Gpu.h"

#include <SDL.h>

#include <span>
#include <stdexcept>
#include <string>

#include "engine/render/Screen.h"

namespace engine {
namespace {

SDL_Renderer* renderer = nullptr;
bool offscreen = false;
size_t textureBytes = 0;
size_t peakTextureBytes = 0;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// Colours come already multiplied by their alpha, so the source is added as it is and only what
// lies beneath is dimmed.
SDL_BlendMode Premultiplied() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void OpenOffscreen() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The override priority makes this driver win over one set in the environment, and it must be
  // set before the video subsystem starts.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot draw off screen");
  const Vec2 size = Screen::WindowSize();
  SDL_Window* window =
      SDL_CreateWindow("", 0, 0, static_cast<int>(size.x), static_cast<int>(size.y), SDL_WINDOW_OPENGL);
  if (!window) Fail("cannot draw off screen");
  Gpu::Attach(window);
  offscreen = true;
}

SDL_Renderer* TheRenderer() {
  if (!renderer) OpenOffscreen();
  return renderer;
}

// Graphics drivers take pixels fastest in the byte order red, green, blue, alpha, which needs no converting: in
// software four times as fast as any other. A bitmap's words are 0xAARRGGBB, as cairo draws them, so red and blue
// change places.
constexpr SDL_PixelFormatEnum kDriversOrder = SDL_PIXELFORMAT_ABGR8888;

void PutInDriversOrder(std::span<uint32_t> pixels) {
  // Alpha and green stay, red and blue swap: 0xff112233 becomes 0xff332211.
  for (uint32_t& pixel : pixels) pixel = (pixel & 0xff00ff00u) | (pixel >> 16 & 0xffu) | (pixel & 0xffu) << 16;
}

}  // namespace

Texture::Texture(int width, int height, const uint32_t* pixels)
    : size_{static_cast<float>(width), static_cast<float>(height)} {
  SDL_Texture* texture = SDL_CreateTexture(TheRenderer(), kDriversOrder, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) Fail("cannot make a texture");
  const size_t bytes = size_t{4} * width * height;
  peakTextureBytes = std::max(peakTextureBytes, textureBytes += bytes);
  // Copies of a Texture share this handle, so the bytes are given back once, when the last copy
  // goes. Since the handle is owned before the blend mode is set, a throw there still destroys the
  // texture.
  handle_.reset(texture, [bytes](SDL_Texture* unused) {
    SDL_DestroyTexture(unused);
    textureBytes -= bytes;
  });
  if (SDL_SetTextureBlendMode(texture, Premultiplied()) != 0) Fail("the graphics driver cannot blend");
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  if (pixels) Write(0, 0, {width, height, {pixels, pixels + static_cast<size_t>(width) * height}});
}

void Texture::Write(int x, int y, Bitmap bitmap) {
  // The bitmap came by value, so reordering it in place leaves the caller's own pixels as they
  // were.
  PutInDriversOrder(bitmap.pixels);
  const SDL_Rect area{x, y, bitmap.width, bitmap.height};
  SDL_UpdateTexture(handle(), &area, bitmap.pixels.data(), bitmap.width * 4);
}

namespace Gpu {

void Attach(SDL_Window* window) {
  // SDL reads these hints while it creates the renderer, so they come first.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) Fail("cannot start the graphics driver");
}

void Clear(Color color) {
  // Rounds down, so 0.5 becomes 127; components are expected to lie between 0 and 1.
  const auto byte = [](float value) { return static_cast<Uint8>(value * 255); };
  SDL_SetRenderDrawColor(TheRenderer(), byte(color.r), byte(color.g), byte(color.b), 255);
  SDL_RenderClear(renderer);
}

void Draw(const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  // The vertices are passed on without copying, so Vertex must match SDL_Vertex field by field:
  // position, four colour bytes, texture position. This compares only the sizes.
  static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
  if (onDraw) onDraw(texture, vertices, indices);
  SDL_RenderGeometry(TheRenderer(), texture.handle(), reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                     static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
}

void Present() {
  if (!offscreen) return SDL_RenderPresent(TheRenderer());
  // Off screen, frames pile up in memory until a pixel is asked for.
  const SDL_Rect corner{0, 0, 1, 1};
  // Its value is not used: the reading itself makes SDL carry out the drawing queued so far.
  uint32_t pixel = 0;
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
}

Bitmap ReadPixels() {
  Bitmap bitmap;
  SDL_GetRendererOutputSize(TheRenderer(), &bitmap.width, &bitmap.height);
  bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
  // Asks for a Bitmap's own byte order, so nothing has to be swapped afterwards.
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * 4) != 0) {
    Fail("cannot read the screen");
  }
  return bitmap;
}

size_t PeakTextureBytes() { return peakTextureBytes; }

}  // namespace Gpu
}  // namespace engine
