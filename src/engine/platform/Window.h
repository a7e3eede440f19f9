#pragma once

#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

// The desktop window, which stands in for a phone's screen. It feeds the input and runs the frames, at most 60 a
// second. While it is minimised the game is in the background: no frame runs.
class Window {
 public:
  // Throws std::runtime_error when there is no display.
  explicit Window(const std::string& title);
  Window(const Window&) = delete;
  ~Window();

  // Until the window is closed or the game quits.
  void Run();

 private:
  void Handle(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void SetBackground(bool background);
  void FollowSize();
  void FollowTextTarget();

  SDL_Window* window_;
  // Pixels to a point of the desktop.
  float density_ = 1;
  bool background_ = false;
};

}  // namespace engine
