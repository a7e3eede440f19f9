/*
 * Opens the SDL window, connects graphics and audio to it, and drives the game from its events.
 * Run handles waiting events, steps the loop once and sleeps until the next frame is due; in the
 * background it only waits for events. Mouse positions arrive in desktop points and are scaled to
 * pixels by the density, which is measured again at each window event.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Gpu.h"
#include "engine/render/Screen.h"
#include "engine/render/Stage.h"
#include "engine/scene/Loop.h"
#include "engine/storage/Preferences.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds kFrameTime{1'000'000'000 / 60};
// After a longer stall the game goes on where it was instead of leaping.
constexpr double kLongestFrame = 0.33;

SDL_Window* OpenWindow(const std::string& title) {
  // Without this folder there is no Wayland, and its library would complain of being asked.
  if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  // SDL falls back on drawing off screen, which nobody could see.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
    throw std::runtime_error("there is no display to open a window on");
  }
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // Rounded down to a multiple of 16, so that a width of 9/16 is a whole number. A desktop 1080
  // high gives 972, then 960, and a window of 540 by 960.
  const int height = std::min(desktop.h * 9 / 10, 1280) / 16 * 16;
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 9 / 16,
                                        height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window, 180, 320);
  return window;
}

void Present() {
  Stage::Draw();
  Gpu::Present();
}

}  // namespace

Window::Window(const std::string& title) : window_(OpenWindow(title)) {
  Gpu::Attach(window_);
  // SDL may begin with text input switched on; FollowTextTarget starts it when a field wants text.
  SDL_StopTextInput();
  // Asked for here so that the screen has a size before the first window event.
  FollowSize();
  Audio::Open();
}

Window::~Window() {
  Audio::Close();
  // Not destroyed: the scenes hold textures until the process ends.
  SDL_HideWindow(window_);
}

void Window::Run() {
  // One frame back, so that the first frame sees a normal frame's time instead of zero.
  auto last = SteadyClock::now() - kFrameTime;
  auto due = SteadyClock::now();
  while (!Loop::Quitting()) {
    SDL_Event event;
    if (background_) {
      // Sleeps until something happens. Resetting both clocks afterwards leaves the time in the
      // background out of the next frame, which counts as 1/60 of a second.
      if (SDL_WaitEvent(&event)) Handle(event);
      due = SteadyClock::now();
      last = due - kFrameTime;
      continue;
    }
    while (SDL_PollEvent(&event)) Handle(event);
    // One of the events just handled may have sent the game to the background.
    if (background_) continue;

    // Measured between due times, not actual wake-ups, so small errors of the sleep do not make
    // the game's time jitter.
    const std::chrono::duration<double> passed = due - std::exchange(last, due);
    Loop::Step(std::min(passed.count(), kLongestFrame), Present);
    FollowTextTarget();
    // A late frame moves the schedule instead of being made up for by a burst. After one that took
    // 30 ms, the next starts at once and is given 30 ms.
    due = std::max(due + kFrameTime, SteadyClock::now());
    std::this_thread::sleep_until(due);
  }
}

void Window::Handle(const SDL_Event& event) {
  const auto at = [&](int x, int y) {
    return Screen::FromWindow(Vec2{static_cast<float>(x), static_cast<float>(y)} * density_);
  };
  switch (event.type) {
    case SDL_QUIT: return Loop::Quit();
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Input::Press(at(event.button.x, event.button.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Input::Release(at(event.button.x, event.button.y));
      return;
    case SDL_MOUSEMOTION: return Input::Move(at(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL: return Input::Wheel(at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_TEXTINPUT: return Input::Type(event.text.text);
    case SDL_TEXTEDITING: return Input::Compose(event.edit.text);
    case SDL_KEYDOWN: return HandleKey(event);
    case SDL_WINDOWEVENT:
      // Size and state are read afresh whatever the window event was. A window that is merely
      // covered by others does not count as in the background.
      FollowSize();
      return SetBackground(SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
    default: return;
  }
}

void Window::HandleKey(const SDL_Event& event) {
  const SDL_Keysym key = event.key.keysym;
  // Comes before the test for repeats, so that holding the key goes on deleting. The other keys
  // act once for each press.
  if (key.sym == SDLK_BACKSPACE) return Input::PressKey(Key::Backspace);
  if (event.key.repeat) return;
  switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Input::PressKey(Key::Back);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Input::PressKey(Key::Enter);
    case SDLK_TAB: return Input::PressKey(Key::Tab);
    case SDLK_F1: return Input::PressKey(Key::F1);
    case SDLK_v:
      // The clipboard text is ours to release by SDL_free. The temporary pointer keeps it alive
      // until Type has returned.
      if (key.mod & KMOD_CTRL) Input::Type(std::shared_ptr<char>(SDL_GetClipboardText(), SDL_free).get());
      return;
    default: return;
  }
}

void Window::SetBackground(bool background) {
  // Window events often bring no change, and the pause must be signalled only when there is one.
  if (std::exchange(background_, background) == background) return;
  Audio::SetPaused(background);
  Loop::OnApplicationPause.Raise(background);
  // After the signal, so that preferences set by its handlers are committed too.
  Preferences::Commit();
}

void Window::FollowSize() {
  int width = 0;
  int height = 0;
  int points = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  SDL_GetWindowSize(window_, &points, nullptr);
  // A window 540 points wide with 1080 pixels has density 2. The lower bound avoids dividing by a
  // width of zero.
  density_ = static_cast<float>(width) / static_cast<float>(std::max(points, 1));
  Screen::Resize(width, height);
}

void Window::FollowTextTarget() {
  const std::optional<Rect>& field = Input::TextTarget();
  // SDL is told only when the state changes, though this runs after every frame.
  if (field.has_value() != static_cast<bool>(SDL_IsTextInputActive()))
    field ? SDL_StartTextInput() : SDL_StopTextInput();
  if (!field) return;
  // The input method puts its candidates under the field.
  const Vec2 corner = Screen::ToWindow(field->min) / density_;
  // Back in desktop points, the reverse of what Handle does to mouse positions.
  const SDL_Rect place{static_cast<int>(corner.x), static_cast<int>(corner.y), 1, 1};
  SDL_SetTextInputRect(&place);
}

}  // namespace engine
