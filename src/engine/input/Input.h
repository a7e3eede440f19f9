#pragma once

#include <optional>
#include <string>

#include "engine/base/Math.h"

namespace engine {

// The one finger. The mouse is that finger: it exists only while its button is down.
struct Touch {
  enum class Phase { Began, Held, Ended };

  Phase phase = Phase::Began;
  // In pixels of the screen.
  Vec2 position;
  // Since the last frame.
  Vec2 delta;
};

enum class Key { Back, Backspace, Enter, Tab, F1 };

// This frame's input.
namespace Input {

// Also present in the frame in which the finger lifts.
const std::optional<Touch>& GetTouch();
// Whether the finger is on something of the interface that takes the pointer and keeps it from the world.
bool IsPointerOverUI();
bool GetKeyDown(Key key);
const std::string& TypedText();
// What an input method is composing and has not yet confirmed.
const std::string& Composition();

// What the window, or the driver, feeds in. A press and its release are never delivered in the same frame.
void Press(Vec2 position);
void Move(Vec2 position);
void Release(Vec2 position);
void Wheel(Vec2 position, float notches);
void PressKey(Key key);
void Type(std::string text);
void Compose(std::string text);

// A text field asks for the keyboard by giving its rectangle on the screen.
void SetTextTarget(std::optional<Rect> field);
const std::optional<Rect>& TextTarget();

// Takes what was fed in and tells the nodes under the pointer. The frame loop's call.
void BeginFrame();

}  // namespace Input
}  // namespace engine
