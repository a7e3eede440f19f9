#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "engine/input/PointerTarget.h"

namespace engine {

class Text;

// One line of text that the player types, directly or through an input method. A tap gives it the keyboard, a tap
// elsewhere takes it away, and Tab passes it to the next field.
class InputField final : public PointerTarget {
 public:
  // The caret is a child of the label's node.
  InputField(Text& label, Node& placeholder, Node& caret) : label_(label), placeholder_(placeholder), caret_(caret) {}

  Signal<const std::string&> onValueChanged;
  // Enter was pressed.
  Signal<> onSubmit;
  // In characters.
  int characterLimit = 64;
  bool digitsOnly = false;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  void Focus();

 private:
  void Awake() override;
  void OnDisable() override { Blur(); }
  void Update() override;
  void OnPointerDown(const Touch&) override { Focus(); }

  void Blur();
  void FocusNext();
  void Edit();
  void Show();

  static inline Weak<InputField> focused_;
  static inline int64_t focusedInFrame_ = 0;

  Text& label_;
  Node& placeholder_;
  Node& caret_;
  std::string text_;
};

}  // namespace engine
