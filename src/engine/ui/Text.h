#pragma once

#include <optional>

#include "engine/render/CachedBitmap.h"
#include "engine/render/Renderer.h"
#include "engine/text/Glyphs.h"

namespace engine {

// A label, printed when it changes and centred vertically in its node's rectangle, or set on its bottom. A text that
// does not fit the rectangle is set smaller, down to a readable size.
class Text final : public Renderer {
 public:
  struct Style {
    float size = 24;
    Color color;
    TextAlign align = TextAlign::Center;
    // Whether it may take more lines than the text has.
    bool wrap = true;
    // Off for text from outside the game, which is shown as it is.
    bool rich = true;
    float outlineWidth = 0;
    Color outlineColor;
    // On the rectangle's lower edge rather than in its middle, so that what lies below keeps one distance from the
    // last line however many lines there are.
    bool onBottom = false;
  };

  // How it has come out in its rectangle.
  struct Fit {
    float fontSize;
    bool fits;
    int missingGlyphs;
  };

  Text(std::string text, const Style& style);

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  const Style& style() const { return style_; }
  void SetStyle(const Style& style);
  // For a text in another language than the device's.
  void SetLanguageTag(std::string tag);

  // Whether it runs out of its rectangle even at its smallest, or has a character that no font has.
  bool Overflows();
  Fit Fitting();
  // The room that it takes as it is set now.
  Vec2 ContentSize();
  // What its letters cover as it is set now, in the space of its canvas or world: the lines less the air above the
  // first and below the last.
  Rect InkRect();
  // Whether its letters, as they are now, are printed and on the graphics card. Those set from glyphs never are.
  bool Printed() const { return print_.Loaded() && printFresh_; }

  Vec2 Measure(float maxWidth) const override;
  void Draw(Painter& painter, const Rect& rect) override;

 private:
  struct Setting {
    Vec2 room;
    Paragraph paragraph;
    Typesetter::Metrics metrics;
    bool fits = true;
    // When it is set from remembered glyphs rather than printed whole.
    std::optional<Glyphs::Line> glyphs;
  };

  void OnDisable() override { print_.Unload(); }
  void Invalidate();
  Paragraph ParagraphAt(float fontSize, float width) const;
  const Setting& SetIn(Vec2 room);
  Vec2 TopLeftIn(const Rect& rect, Vec2 content) const;
  std::optional<Glyphs::Line> SetByGlyphs(const Paragraph& paragraph) const;

  std::string text_;
  int changes_ = 0;
  Style style_;
  std::string languageTag_;
  std::optional<Setting> setting_;
  // What was printed last. Until a changed text has its turn to be printed, the old print is shown where it was.
  CachedBitmap print_;
  bool printFresh_ = false;
  Typesetter::Ink printedInk_;
  Vec2 printedSize_;
  float printedMargin_ = 0;
};

}  // namespace engine
