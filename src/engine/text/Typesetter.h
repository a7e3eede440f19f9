#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Gpu.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// A text with all that decides how it breaks into lines.
struct Paragraph {
  std::string text;
  float fontSize = 24;
  TextAlign align = TextAlign::Center;
  // Whether <b>, <i>, <color=#rrggbb> and <size=N> are markup.
  bool rich = true;
  // The width at which lines break; 0 for never.
  float wrapWidth = 0;
  // The language whose fonts and line breaks it takes; empty for the device's.
  std::string languageTag;

  bool operator==(const Paragraph&) const = default;
};

// Sets paragraphs in the game's fonts. Measures do not depend on the size of the window.
namespace Typesetter {

struct Metrics {
  Vec2 size;
  // Of the first line, down from the top.
  float baseline = 0;
  int lines = 0;
  int missingGlyphs = 0;
};

struct Ink {
  Color color;
  Color outlineColor;
  float outlineWidth = 0;
  float pixelsPerUnit = 1;

  bool operator==(const Ink&) const = default;
};

Metrics Measure(const Paragraph& paragraph);
// Where each character of a paragraph on one line begins, from the left, and last, where the line ends.
std::vector<float> Lefts(const Paragraph& paragraph);
// The paragraph's own language, or else the device's.
std::string LanguageOf(const Paragraph& paragraph);
// The bitmap reaches this many pixels beyond the measured size on every side.
int Margin(const Paragraph& paragraph, const Ink& ink);
Bitmap Print(const Paragraph& paragraph, const Ink& ink);
// Whether printing it again would only copy what was printed before.
bool Remembered(const Paragraph& paragraph, const Ink& ink);
// Of printing it anew, in the pixels of a picture that take as long to load (LoadingShare).
int PrintingCost(const Paragraph& paragraph, Vec2 size, const Ink& ink);
// Loads the fonts of the device's language, which takes longer than a frame.
void WarmUp();

}  // namespace Typesetter
}  // namespace engine
