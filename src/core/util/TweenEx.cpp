/*
 * Builds tweens for counting labels and pulsing nodes, and returns them to the caller.
 */
#include "core/util/TweenEx.h"

#include "engine/base/Saturate.h"

engine::Tween TweenEx::TextLong(engine::Text& text, int64_t from, int64_t to, float seconds,
                                std::function<std::string(int64_t)> converter) {
  // Subtracted as doubles, because the difference of two int64_t values can overflow.
  const double distance = static_cast<double>(to) - static_cast<double>(from);
  // All but the label is copied into the callback, which outlives this call; the label is held by
  // reference.
  return engine::tween::Progress(text, seconds, [=, &text](float t) {
    // A double cannot hold every large number, so the end is set and not computed.
    const int64_t value = t == 1 ? to : engine::SaturateAdd(from, engine::SaturateCast<int64_t>(distance * t));
    text.SetText(converter ? converter(value) : std::to_string(value));
  });
}

engine::Tween TweenEx::Pulse(const engine::Tracked& owner, engine::Node& node, float peak, float growSeconds,
                             float shrinkSeconds) {
  using namespace engine;
  return tween::Sequence(owner)
      .Append(tween::Scale(node, peak, growSeconds).SetEase(Ease::Linear))
      .Append(tween::Scale(node, 1, shrinkSeconds).SetEase(Ease::Linear));
}
