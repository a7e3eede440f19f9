#pragma once

#include <optional>

#include "engine/render/Painter.h"
#include "engine/text/Typesetter.h"

namespace engine::Glyphs {

struct Printed;

// A paragraph set from glyphs.
struct Line {
  Typesetter::Metrics metrics;
  Paragraph paragraph;
  // Where each glyph's box begins, from the left of the first.
  std::vector<float> lefts;

  // The glyphs as they were last drawn.
  mutable std::vector<Printed*> printed;
  mutable std::optional<Typesetter::Ink> printedInk;
};

// A number or a word on one line, such as a counter that counts up or a timer, is set from glyphs that were typeset
// one by one, and from the kerning of each pair, all remembered. That is far quicker than typesetting each new text,
// and comes out the same. None for any other paragraph.
std::optional<Line> Set(const Paragraph& paragraph);

// With the top left of its measured box at `topLeft`, in the painter's space.
void Draw(const Painter& painter, const Line& line, const Typesetter::Ink& ink, Vec2 topLeft, float alpha);

}  // namespace engine::Glyphs
