#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace TweenEx {

// Counts a label from one number to another. Without a converter the number is shown in plain digits. The tween's
// target is the label.
engine::Tween TextLong(engine::Text& text, int64_t from, int64_t to, float seconds,
                       std::function<std::string(int64_t)> converter = {});

// Swells a node to that scale and lets it back to 1, both at an even pace.
engine::Tween Pulse(const engine::Tracked& owner, engine::Node& node, float peak, float growSeconds = 0.05f,
                    float shrinkSeconds = 0.05f);

}  // namespace TweenEx
