/*
 * Keeps two sets of state: what was fed in since the last frame, and what the current frame sees.
 * BeginFrame moves the first into the second and then passes the touch and the wheel to the
 * router. Keys, typed text and wheel turns are handed over whole, while touches wait in a queue
 * that is emptied only up to the next press or release.
 */
#include "engine/input/Input.h"

#include <deque>
#include <utility>
#include <vector>

#include "engine/input/PointerRouter.h"

namespace engine::Input {
namespace {

struct Keyboard {
  std::vector<Key> keys;
  std::string text;
};

struct WheelTurn {
  Vec2 position;
  float notches = 0;
};

std::deque<Touch> fedTouches;
Keyboard fedKeyboard;
WheelTurn fedWheel;

std::optional<Touch> touch;
Keyboard keyboard;
std::string composition;
std::optional<Rect> textTarget;
PointerRouter router;

// Takes the movements up to and including the next press or release.
void AdvanceTouch() {
  if (touch && touch->phase == Touch::Phase::Ended) touch.reset();
  // Clears the delta, so that a frame without movement reports none.
  if (touch) *touch = {Touch::Phase::Held, touch->position, {}};
  // Movements within a frame add up: from x = 10, moves to 13 and then 18 leave a delta of 8.
  while (!fedTouches.empty()) {
    const Touch fed = fedTouches.front();
    fedTouches.pop_front();
    if (!touch && fed.phase == Touch::Phase::Began) {
      touch = fed;
      // A release queued behind this press stays for the next frame, so even a quick tap shows
      // both Began and Ended.
      return;
    }
    // Drops movements while no finger is down, and a second press while one is.
    if (!touch || fed.phase == Touch::Phase::Began) continue;
    *touch = {fed.phase, fed.position, touch->delta + fed.position - touch->position};
    if (fed.phase == Touch::Phase::Ended) return;
  }
}

}  // namespace

const std::optional<Touch>& GetTouch() { return touch; }
bool IsPointerOverUI() { return touch && router.OverUI(); }
bool GetKeyDown(Key key) { return std::ranges::find(keyboard.keys, key) != keyboard.keys.end(); }
const std::string& TypedText() { return keyboard.text; }
const std::string& Composition() { return composition; }

void Press(Vec2 position) { fedTouches.push_back({Touch::Phase::Began, position}); }
void Move(Vec2 position) { fedTouches.push_back({Touch::Phase::Held, position}); }
void Release(Vec2 position) { fedTouches.push_back({Touch::Phase::Ended, position}); }
// Notches add up until the next frame, at the latest position; opposite turns cancel out.
void Wheel(Vec2 position, float notches) { fedWheel = {position, fedWheel.notches + notches}; }
void PressKey(Key key) { fedKeyboard.keys.push_back(key); }
void Compose(std::string text) { composition = std::move(text); }

void Type(std::string text) {
  fedKeyboard.text += text;
  composition.clear();
}

void SetTextTarget(std::optional<Rect> field) { textTarget = field; }
const std::optional<Rect>& TextTarget() { return textTarget; }

void BeginFrame() {
  keyboard = std::exchange(fedKeyboard, {});
  AdvanceTouch();
  if (touch) router.Route(*touch);
  if (const WheelTurn turn = std::exchange(fedWheel, {}); turn.notches != 0) router.Scroll(turn.position, turn.notches);
}

}  // namespace engine::Input
