// The least that a program needs to draw a blended picture with SDL: `tibblefold-bare WIDTH HEIGHT` does so off screen
// for a while, and prints its resident megabytes.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "Gauges.h"

int main(int argc, char** argv) {
  constexpr int kFrames = 30;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  if (argc != 3 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("", 0, 0, std::atoi(argv[1]), std::atoi(argv[2]), SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 16, 16);
  if (!texture) return 1;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  for (int frame = 0; frame < kFrames; ++frame) {
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
  }
  std::printf("%f\n", ResidentMegabytes());
  return 0;
}
