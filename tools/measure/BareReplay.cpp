/*
 * Copies the draw calls that pass through Gpu::onDraw, and replays them on the current window's
 * renderer.
 */
#include "measure/BareReplay.h"

#include <SDL.h>

using namespace engine;

BareReplay::BareReplay() {
  Gpu::onDraw = [this](const Texture& texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    // The spans only view the caller's memory, so their contents are copied.
    calls_.push_back({texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
  };
}

// The hook holds this object's address and must not outlive it.
BareReplay::~BareReplay() { Gpu::onDraw = nullptr; }

void BareReplay::Draw() const {
  SDL_Renderer* renderer = SDL_GetRenderer(SDL_GL_GetCurrentWindow());
  SDL_RenderClear(renderer);
  for (const auto& [texture, vertices, indices] : calls_) {
    // The cast relies on Vertex having the layout of SDL_Vertex.
    SDL_RenderGeometry(renderer, texture.handle(), reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
  }
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  // Reading a pixel back forces the queued drawing to finish.
  if (SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel) != 0) {
    throw std::runtime_error(std::string("cannot replay a frame: ") + SDL_GetError());
  }
}
