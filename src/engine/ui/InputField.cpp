/*
 * Edits a line of UTF-8 text for the one field that holds the shared focus. Each frame the focused
 * field takes in keys and typed text through Edit, SetText filters and shortens the result, and
 * Show brings label, placeholder and caret in line with it. Listeners hear of a change only after
 * that.
 */
#include "engine/ui/InputField.h"

#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx, so any other byte begins a character.
bool StartsCharacter(char byte) { return (byte & 0xc0) != 0x80; }
bool IsControl(char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == 0x7f; }

void DropLastCharacter(std::string& text) {
  while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::Awake() {
  node().blocksPointer = true;
  Show();
}

void InputField::SetText(std::string text) {
  std::erase_if(text, [&](char byte) { return digitsOnly ? byte < '0' || byte > '9' : IsControl(byte); });
  for (auto count = std::ranges::count_if(text, StartsCharacter); count > characterLimit; --count) {
    DropLastCharacter(text);
  }
  const bool changed = std::exchange(text_, text) != text;
  Show();
  if (changed) onValueChanged.Raise(text_);
}

void InputField::Focus() {
  if (focused_) focused_->Blur();
  focused_ = this;
  // Update skips this frame, or the tap that gave the focus could take it away again, and one Tab
  // could run on through several fields.
  focusedInFrame_ = Time::Frame();
  const Rect rect = node().WorldRect();
  Input::SetTextTarget(Rect{Screen::FromCanvas(rect.min), Screen::FromCanvas(rect.max)});
}

void InputField::Blur() {
  if (focused_ != this) return;
  focused_ = nullptr;
  Input::SetTextTarget(std::nullopt);
  Input::Compose("");
  Show();
}

void InputField::FocusNext() {
  auto fields = Scene::Root().GetAll<InputField>();
  std::erase_if(fields, [](const InputField* field) { return !field->ActiveAndEnabled(); });
  // With three fields the last has index 2, and (2 + 1) % 3 leads back to the first.
  fields[(std::ranges::find(fields, this) - fields.begin() + 1) % fields.size()]->Focus();
}

void InputField::Update() {
  if (focused_ != this || focusedInFrame_ == Time::Frame()) return;
  const auto& touch = Input::GetTouch();
  if (touch && touch->phase == Touch::Phase::Began) return Blur();
  Edit();
  if (Input::GetKeyDown(Key::Tab)) FocusNext();
  if (Input::GetKeyDown(Key::Enter)) onSubmit.Raise();
}

void InputField::Edit() {
  std::string edited = text_;
  if (Input::GetKeyDown(Key::Backspace)) DropLastCharacter(edited);
  // Runs even when nothing was typed, since the Show in SetText makes the caret blink.
  SetText(edited + Input::TypedText());
}

void InputField::Show() {
  const bool focused = focused_ == this;
  label_.SetText(focused ? text_ + Input::Composition() : text_);
  placeholder_.visible = label_.text().empty();
  caret_.visible = focused && std::fmod(Time::Now(), 1.0) < 0.6;
  if (!focused) return;
  // An empty field goes on saying what it is for, after the caret.
  Text* hint = placeholder_.visible ? placeholder_.Get<Text>() : nullptr;
  caret_.position.x = hint ? -hint->ContentSize().x / 2 - 4 : label_.ContentSize().x / 2 + 3;
}

}  // namespace engine
