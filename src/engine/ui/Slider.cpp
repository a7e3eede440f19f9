/*
 * Turns a touch's place along the fill image into a value, and shows it before telling listeners.
 */
#include "engine/ui/Slider.h"

#include "engine/render/Screen.h"
#include "engine/ui/Image.h"

namespace engine {

void Slider::Awake() {
  node().blocksPointer = true;
  SetValueWithoutNotify(0);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Clamp01(value);
  fill_.fillAmount = value_;
  handle_.SetAnchor({value_, 0.5f});
}

void Slider::OnDrag(const Touch& touch) {
  const Rect track = fill_.node().WorldRect();
  if (track.Empty()) return;
  const float before = value_;
  // A touch at 150 on a track from 100 to 300 gives 0.25.
  SetValueWithoutNotify((Screen::ToCanvas(touch.position).x - track.min.x) / track.Size().x);
  if (value_ != before) onValueChanged.Raise(value_);
}

}  // namespace engine
