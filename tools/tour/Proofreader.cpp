#include "tour/Proofreader.h"

#include "data/spec/SpecDataManager.h"
#include "drive/Sight.h"
#include "progression/tutorial/TutorialButton.h"
#include "progression/tutorial/TutorialView.h"
#include "ui/kit/Kit.h"
#include "ui/popup/Popup.h"

namespace {

// How far a label may stick out before anyone would notice.
constexpr float kTolerance = 3;
constexpr float kCountersHeight = 80;
// The shorter side of the smallest button.
constexpr float kThumb = 56;

struct Label {
  Text* text;
  // What its letters cover.
  Rect ink;
  Node* frame;
  ScrollView* list;
  // The nearest picture behind it.
  Node* plate;
};

void Gather(Node& node, Label around, std::vector<Label>& labels) {
  // Effects fly where they like.
  if (!node.ActiveSelf() || node.alpha <= 0 || node.name == "FXRoot") return;
  // An invisible label holds the room for a text that is still being typed.
  if (Text* text = node.Get<Text>(); text && text->Enabled() && !text->text().empty()) {
    labels.push_back({text, text->InkRect(), around.frame, around.list, around.plate});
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

// The clear room between two boxes, 0 where they meet.
float Gap(const Rect& a, const Rect& b) {
  const float across = std::max(a.min.x - b.max.x, b.min.x - a.max.x);
  const float along = std::max(a.min.y - b.max.y, b.min.y - a.max.y);
  return std::max({across, along, 0.f});
}

// A label alone on a pill, tag or face of its own, within the surroundings of another, is seen from there as the whole
// pill.
Rect OutlineSeenFrom(const Label& seen, const Label& from, std::span<const Label> labels) {
  if (!seen.plate || seen.plate == from.plate || !from.plate) return seen.ink;
  if (std::ranges::count(labels, seen.plate, &Label::plate) > 1) return seen.ink;
  const Rect plate = seen.plate->WorldRect();
  const bool within =
      from.plate->WorldRect().Grown(kTolerance).Union(plate) == from.plate->WorldRect().Grown(kTolerance) &&
      !plate.Contains(from.ink.Center());
  return within ? plate : seen.ink;
}

// What the label is closer to than the kit ever sets two things.
const Label* Crowding(const Label& label, std::span<const Label> labels) {
  for (const Label& other : labels) {
    if (&other == &label || other.frame != label.frame || other.list != label.list || other.ink.Empty()) continue;
    const Rect outline = OutlineSeenFrom(other, label, labels);
    if (outline == other.ink && (other.plate != label.plate || &other > &label)) continue;
    if (Gap(label.ink, outline) < kit::kTightGap) return &other;
  }
  return nullptr;
}

std::string FaultOfPlace(const Label& label, std::span<const Label> earlier, std::span<const Label> all) {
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
  if (collides) return "overlaps another label";
  const Label* crowding = Crowding(label, all);
  return crowding ? fmt::format("comes closer than {} to {:?}", kit::kTightGap, crowding->text->text()) : "";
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
    if (fault.empty()) fault = FaultOfPlace(labels[index], std::span(labels).first(index), labels);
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

namespace {

bool IsWhole(const Node& node) { return node.name == "popupRect" || node.Get<Canvas>() || node.Get<Popup>(); }

void AddShownTexts(Node& node, std::vector<Text*>& texts) {
  for (Text* text : node.GetAll<Text>()) {
    if (text->ActiveAndEnabled() && !text->text().empty()) texts.push_back(text);
  }
}

// What a page may not cover: the labels of the target and of what holds it, such as its group's heading, short of the
// whole window; of a target that the window holds itself, the lines just above and below it.
std::vector<Text*> SaidOfTarget(Node& target) {
  std::vector<Text*> said;
  Node* around = &target;
  for (int steps = 0; steps < 2 && around->parent() && !IsWhole(*around->parent()); ++steps) around = around->parent();
  AddShownTexts(*around, said);
  if (around != &target || !target.parent()) return said;
  const auto& siblings = target.parent()->children();
  const auto at = std::ranges::find(siblings, &target, &std::unique_ptr<Node>::get);
  const auto shown = [](const std::unique_ptr<Node>& node) { return node->ActiveSelf() && !node->Anchored(); };
  if (const auto before = std::find_if(std::make_reverse_iterator(at), siblings.rend(), shown);
      before != siblings.rend())
    AddShownTexts(**before, said);
  if (const auto after = std::find_if(std::next(at), siblings.end(), shown); after != siblings.end())
    AddShownTexts(**after, said);
  return said;
}

}  // namespace

namespace {

// The finger presses, its ring spreads and fades, and it lifts, in a second that repeats.
constexpr int kFramesOfAMotion = 66;

struct Circle {
  Vec2 centre;
  float radius;
};

// Where the ring reaches on this frame, the picture that goes with the glove; none while it cannot be seen.
std::optional<Circle> RingOf(Node& pointer) {
  const auto ringAt = std::ranges::find_if(pointer.children(), [](const std::unique_ptr<Node>& child) {
    return child->name != "finger" && child->Get<Image>();
  });
  Node* ring = ringAt == pointer.children().end() ? nullptr : ringAt->get();
  if (!ring || !ring->ActiveInHierarchy() || ring->alpha <= 0.02f) return std::nullopt;
  // Turned with the finger, so it is measured along its own side.
  const Rect local = ring->LocalRect();
  const Vec2 centre = ring->WorldTransform() * local.Center();
  const float radius = Distance(ring->WorldTransform() * Vec2{local.max.x, local.Center().y}, centre);
  if (radius <= 0) return std::nullopt;
  return Circle{centre, radius};
}

// Points that the glove covers: the middle of its picture, from the fingertip along the finger to the palm, and the
// knuckles of the bent fingers.
std::vector<Vec2> CoveredByGlove(Node& pointer) {
  const Node& glove = *pointer.Find("finger")->children().front();
  const Rect local = glove.LocalRect();
  std::vector<Vec2> covered{glove.WorldRect().Center()};
  const auto add = [&](Vec2 fraction) { covered.push_back(glove.WorldTransform() * local.At(fraction)); };
  for (const float along : {0.f, 0.1f, 0.17f, 0.33f, 0.55f}) add({0.15f + 0.53f * along, 0.9f - 0.85f * along});
  for (const Vec2 knuckle : {Vec2{0.48f, 0.75f}, Vec2{0.63f, 0.77f}, Vec2{0.76f, 0.74f}}) add(knuckle);
  return covered;
}

// What one frame of the page hides.
void ReadTutorialFrame(const TutorialView& view, Node& message, Node& pointer, std::set<std::string>& faults) {
  const Rect box = message.WorldRect();
  const bool talks = message.ActiveInHierarchy();
  const Rect target = view.TargetRect();
  if (talks && box.Overlaps(target.Grown(-1))) faults.insert("the message lies on its target");
  TutorialButton* button = view.Target();
  if (!button || button->isWorldObject()) return;
  const std::vector<Vec2> covered = CoveredByGlove(pointer);
  const std::optional<Circle> ring = RingOf(pointer);
  if (!target.Grown(kTolerance).Contains(pointer.WorldPosition())) faults.insert("the finger points beside its target");
  if (talks && std::ranges::any_of(covered, [&](Vec2 point) { return box.Contains(point); })) {
    faults.insert("the finger lies on the message");
  }
  for (Text* text : SaidOfTarget(button->node())) {
    const Rect ink = text->InkRect();
    if (talks && box.Overlaps(ink)) faults.insert("the message hides " + text->text());
    const auto onInk = [&](Vec2 point) { return ink.Grown(2).Contains(point); };
    if (std::ranges::any_of(covered, onInk)) {
      faults.insert("the finger hides " + text->text());
    }
    if (ring && Distance(ink.Clamp(ring->centre), ring->centre) < ring->radius) {
      faults.insert("the ring hides " + text->text());
    }
  }
}

}  // namespace

std::vector<std::string> Proofreader::ReadTutorial(std::string_view stop, const std::function<void()>& nextFrame) {
  const std::vector<TutorialView*> views = Scene::Root().GetAll<TutorialView>();
  Node* message = views.empty() ? nullptr : views.front()->node().Find("msgRect");
  Node* pointer = views.empty() ? nullptr : views.front()->node().Find("fingerCorrect");
  if (!message || !pointer || !pointer->ActiveInHierarchy() || !views.front()->node().visible) return {};
  const TutorialView& view = *views.front();
  const std::string page = view.PageKey();
  std::set<std::string> seen;
  for (int frame = 0; frame < kFramesOfAMotion && view.PageKey() == page && pointer->ActiveInHierarchy(); ++frame) {
    ReadTutorialFrame(view, *message, *pointer, seen);
    nextFrame();
  }
  std::vector<std::string> faults;
  for (const std::string& fault : seen) {
    std::string line = fmt::format("{}: {} ({})", stop, fault, page);
    if (told_.insert(line).second) faults.push_back(std::move(line));
  }
  return faults;
}
