#include "tour/Proofreader.h"

#include "data/spec/SpecDataManager.h"
#include "drive/Sight.h"

namespace {

// How far a label may stick out before anyone would notice.
constexpr float kTolerance = 3;
constexpr float kCountersHeight = 80;
// The shorter side of the smallest button.
constexpr float kThumb = 56;
// Of a line's height, the air above the letters and as much below.
constexpr float kLineAir = 0.2f;

struct Label {
  Text* text;
  // What its letters cover.
  Rect ink;
  Node* frame;
  ScrollView* list;
  // The nearest picture behind it.
  Node* plate;
};

Rect InkOf(Text& text) {
  const Rect box = text.node().LocalRect();
  const Vec2 size = text.ContentSize();
  const float left = box.min.x + (box.Size().x - size.x) * static_cast<float>(text.style().align) / 2;
  const float reach = size.y / 2 - text.Fitting().fontSize * kLineAir;
  return text.node().WorldTransform().Bounds({{left, box.Center().y - reach}, {left + size.x, box.Center().y + reach}});
}

void Gather(Node& node, Label around, std::vector<Label>& labels) {
  // Effects fly where they like.
  if (!node.ActiveSelf() || node.alpha <= 0 || node.name == "FXRoot") return;
  // An invisible label holds the room for a text that is still being typed.
  if (Text* text = node.Get<Text>(); text && text->Enabled() && !text->text().empty()) {
    labels.push_back({text, InkOf(*text), around.frame, around.list, around.plate});
  }
  if (!node.visible) return;
  if (node.name == "popupRect") around.frame = &node;
  if (node.Get<Image>()) around.plate = &node;
  if (auto* list = node.Get<ScrollView>()) around.list = list, around.plate = nullptr;
  for (const auto& child : node.children()) Gather(*child, around, labels);
}

bool SticksOut(const Rect& inner, const Rect& outer, bool sidewaysOnly) {
  const Rect room = outer.Grown(kTolerance);
  if (inner.min.x < room.min.x || inner.max.x > room.max.x) return true;
  return !sidewaysOnly && (inner.min.y < room.min.y || inner.max.y > room.max.y);
}

bool HasRawKey(std::string_view text) {
  for (size_t at = 1; at + 1 < text.size(); ++at) {
    const auto plain = [&](size_t index) { return std::isalnum(static_cast<unsigned char>(text[index])); };
    if (text[at] == '_' && plain(at - 1) && plain(at + 1)) return true;
  }
  return false;
}

std::string FaultOfText(Text& text) {
  const Text::Fit fit = text.Fitting();
  const Vec2 box = text.node().Size();
  if (text.style().rich && HasRawKey(text.text())) return "shows a raw key";
  if (text.text().find_first_of("{}") != std::string::npos) return "has an unfilled placeholder";
  if (fit.missingGlyphs > 0) return "lacks a glyph";
  if (!fit.fits) return fmt::format("overflows its box of {:.0f} x {:.0f}", box.x, box.y);
  if (fit.fontSize >= Proofreader::kReadableSize) return {};
  return fmt::format("is set too small ({} for {}) in {:.0f} x {:.0f}", fit.fontSize, text.style().size, box.x, box.y);
}

std::string FaultOfPlace(const Label& label, std::span<const Label> earlier) {
  const Node& node = label.text->node();
  if (!node.OnCanvas() || label.ink.Empty()) return {};
  if (label.plate) {
    const Rect plate = label.plate->WorldRect();
    // A caption beside or below a picture is not on it.
    if (plate.Contains(label.ink.Center()) && SticksOut(label.ink, plate, label.plate == label.frame)) {
      return "runs off its background";
    }
  }
  // The signs of the places move with the world.
  const bool pinned = label.frame || label.ink.Overlaps(Screen::CanvasRect());
  if (pinned && SticksOut(label.ink, Screen::CanvasRect(), label.list)) return "runs off the screen";
  if (!label.frame) return {};
  const Rect frame = label.frame->WorldRect();
  if (SticksOut(label.ink, frame, true) || (!label.list && label.ink.min.y < frame.min.y)) return "leaves its window";
  if (!label.list && label.ink.max.y > Screen::CanvasRect().max.y - kCountersHeight) return "lies under the counters";
  const bool collides = std::ranges::any_of(earlier, [&](const Label& other) {
    return other.frame == label.frame && other.list == label.list && other.plate == label.plate &&
           other.ink.Overlaps(label.ink.Grown(-1));
  });
  return collides ? "overlaps another label" : "";
}

// How much of the text the pattern's own words account for; 0 unless they all occur in it, in order.
size_t Likeness(std::string_view pattern, std::string_view text) {
  size_t matched = 0;
  while (!pattern.empty()) {
    const std::string_view words = pattern.substr(0, pattern.find('{'));
    const size_t at = text.find(words);
    if (at == std::string_view::npos) return 0;
    matched += words.size();
    text.remove_prefix(at + words.size());
    const size_t close = pattern.find('}', words.size());
    pattern.remove_prefix(close == std::string_view::npos ? pattern.size() : close + 1);
  }
  return matched;
}

// The keys whose texts are most like it.
std::string KeysOf(std::string_view text) {
  std::string keys = "?";
  size_t best = 0;
  for (const auto& [key, row] : SpecDataManager::localizedTextDictionary) {
    const size_t likeness = Likeness(row->value(), text);
    if (likeness == 0 || likeness < best) continue;
    keys = likeness > best ? key : keys + "|" + key;
    best = likeness;
  }
  return keys;
}

}  // namespace

std::vector<std::string> Proofreader::Read(Node& root, std::string_view stop) {
  std::vector<Label> labels;
  Gather(root, {}, labels);
  std::vector<std::string> faults;
  for (size_t index = 0; index < labels.size(); ++index) {
    Text& text = *labels[index].text;
    std::string fault = FaultOfText(text);
    if (fault.empty()) fault = FaultOfPlace(labels[index], std::span(labels).first(index));
    if (fault.empty() || !told_.insert(fault + text.text()).second) continue;
    faults.push_back(
        fmt::format("{}: {}: {} {:?} ({})", stop, fault, KeysOf(text.text()), text.text(), Sight::NameOf(text.node())));
  }
  for (const Button* button : root.GetAll<Button>()) {
    if (!button->ActiveAndEnabled() || !button->node().OnCanvas()) continue;
    const Vec2 size = button->node().Size();
    const std::string name = Sight::NameOf(button->node());
    if (std::min(size.x, size.y) >= kThumb || !told_.insert(name).second) continue;
    faults.push_back(fmt::format("{}: is too small for a thumb at {:.0f} x {:.0f} ({})", stop, size.x, size.y, name));
  }
  return faults;
}
