#include "engine/ui/Text.h"

#include "engine/render/LoadingShare.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/text/Glyphs.h"

namespace engine {
namespace {

constexpr float kSmallestShare = 0.62f;
constexpr float kSmallestSize = 13;
constexpr float kShrinkStep = 0.93f;
// A line carries a little air above and below, which may stick out. Of several lines, the letters of the first and the
// last reach so near their edges that the lines have to fit whole.
constexpr Vec2 kSlack{0.5f, 4};
// Of a line's height, the air above the letters and as much below.
constexpr float kLineAir = 0.2f;

// A label that has changed more than once, such as a counter or a timer, is likely to change again.
constexpr int kChangesOfAChangingText = 2;

}  // namespace

Text::Text(std::string text, const Style& style) : text_(std::move(text)), style_(style) { color = style.color; }

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  ++changes_;
  Invalidate();
}

void Text::SetStyle(const Style& style) {
  style_ = style;
  color = style.color;
  Invalidate();
}

void Text::SetLanguageTag(std::string tag) {
  languageTag_ = std::move(tag);
  Invalidate();
}

void Text::Invalidate() {
  setting_.reset();
  printFresh_ = false;
  node().InvalidateContent();
}

Paragraph Text::ParagraphAt(float fontSize, float width) const {
  const bool wraps = style_.wrap && width != Node::kUnbounded;
  return {text_, fontSize, style_.align, style_.rich, wraps ? std::max(width, 1.f) : 0, languageTag_};
}

// One that stays as it is comes out a little quicker printed whole.
std::optional<Glyphs::Line> Text::SetByGlyphs(const Paragraph& paragraph) const {
  return changes_ >= kChangesOfAChangingText ? Glyphs::Set(paragraph) : std::nullopt;
}

Vec2 Text::Measure(float maxWidth) const {
  const Paragraph paragraph = ParagraphAt(style_.size, maxWidth);
  const std::optional<Glyphs::Line> line = SetByGlyphs(paragraph);
  const Vec2 size = line ? line->metrics.size : Typesetter::Measure(paragraph).size;
  return {std::min(size.x, maxWidth), size.y};
}

const Text::Setting& Text::SetIn(Vec2 room) {
  if (setting_ && Distance(setting_->room, room) < 0.01f) return *setting_;
  printFresh_ = false;
  const float smallest = std::min(std::max(style_.size * kSmallestShare, kSmallestSize), style_.size);
  // Whole sizes only, since the letters of every size have to be drawn anew.
  for (float size = style_.size;; size = std::max(std::floor(size * kShrinkStep), std::ceil(smallest))) {
    const Paragraph paragraph = ParagraphAt(size, room.x);
    std::optional<Glyphs::Line> line = SetByGlyphs(paragraph);
    const Typesetter::Metrics metrics = line ? line->metrics : Typesetter::Measure(paragraph);
    const float slack = metrics.lines > 1 ? 0 : kSlack.y;
    const bool fits = metrics.size.x <= room.x + kSlack.x && metrics.size.y <= room.y + slack;
    if (fits || size <= std::ceil(smallest)) return setting_.emplace(room, paragraph, metrics, fits, std::move(line));
  }
}

bool Text::Overflows() {
  if (text_.empty()) return false;
  const Fit fit = Fitting();
  return !fit.fits || fit.missingGlyphs > 0;
}

Text::Fit Text::Fitting() {
  const Setting& setting = SetIn(node().Size());
  return {setting.paragraph.fontSize, setting.fits, setting.metrics.missingGlyphs};
}

Vec2 Text::ContentSize() { return SetIn(node().Size()).metrics.size; }

Rect Text::InkRect() {
  const Rect box = node().LocalRect();
  const Setting& setting = SetIn(box.Size());
  const Vec2 size = setting.metrics.size;
  const Vec2 topLeft = TopLeftIn(box, size);
  const float air = setting.paragraph.fontSize * kLineAir;
  return node().WorldTransform().Bounds({{topLeft.x, topLeft.y - size.y + air}, {topLeft.x + size.x, topLeft.y - air}});
}

Vec2 Text::TopLeftIn(const Rect& rect, Vec2 content) const {
  const Vec2 spare = rect.Size() - content;
  return {rect.min.x + spare.x * static_cast<float>(style_.align) / 2,
          rect.max.y - (style_.onBottom ? spare.y : spare.y / 2)};
}

void Text::Draw(Painter& painter, const Rect& rect) {
  if (text_.empty() || color.a <= 0 || !painter.Shows(rect)) return;
  const Setting& setting = SetIn(rect.Size());
  const Typesetter::Ink ink{color.WithAlpha(1), style_.outlineColor, style_.outlineWidth,
                            Screen::PixelsPerCanvasUnit()};
  if (setting.glyphs) {
    return Glyphs::Draw(painter, *setting.glyphs, ink, TopLeftIn(rect, setting.metrics.size), color.a);
  }

  // Until the new text or ink has its turn, the label keeps showing the old one.
  if (!Printed() || printedInk_ != ink) {
    if (Typesetter::Remembered(setting.paragraph, ink) ||
        LoadingShare::Take(Typesetter::PrintingCost(setting.paragraph, setting.metrics.size, ink))) {
      print_.Load(Typesetter::Print(setting.paragraph, ink));
      printFresh_ = true;
      printedInk_ = ink;
      printedSize_ = setting.metrics.size;
      printedMargin_ =
          static_cast<float>(Typesetter::Margin(setting.paragraph, ink) - CachedBitmap::kBorder) / ink.pixelsPerUnit;
    }
  }
  if (!print_.Loaded()) return;
  const Vec2 topLeft = TopLeftIn(rect, printedSize_) + Vec2{-printedMargin_, printedMargin_};
  painter.Print(print_.Use(), topLeft, print_.size() / printedInk_.pixelsPerUnit, color.a);
}

}  // namespace engine
