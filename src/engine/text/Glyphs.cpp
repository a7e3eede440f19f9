#include "engine/text/Glyphs.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/render/CachedBitmap.h"

namespace engine::Glyphs {

struct Printed {
  CachedBitmap whole;
  // Of an outlined glyph: the letter alone, which goes over the outlines of its neighbours.
  CachedBitmap letter;
};

namespace {

// Digits, what goes with them in a number, and the letters that are drawn alike alone and in a word: f joins the
// letter after it. A space would let the line break, and other scripts change their letters' shapes in a word.
constexpr std::string_view kSetAlone = "0123456789,.+-:/%abcdeghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// A counter soon shows every figure. Typesetting them and their pairs all at once, when a size or an ink first comes,
// costs that frame a little more, where meeting each as it came would cost frame after frame as much.
constexpr std::string_view kFigures = "0123456789,.";
// The sizes and inks that the game uses come to a few thousand; past this many, texts are typeset whole again.
constexpr size_t kMostRemembered = 20000;

using Setting = std::tuple<char, float, std::string>;
using Pair = std::tuple<char, char, float, std::string>;
using Inked = std::tuple<char, float, std::string, uint32_t, uint32_t, float, float>;

uint32_t Packed(Color color) {
  const auto byte = [](float value) { return static_cast<uint32_t>(std::lround(Clamp01(value) * 255)); };
  return byte(color.r) << 24 | byte(color.g) << 16 | byte(color.b) << 8 | byte(color.a);
}

std::map<Setting, Typesetter::Metrics>& Measured() {
  static std::map<Setting, Typesetter::Metrics> measured;
  return measured;
}

std::map<Pair, float>& Kerned() {
  static std::map<Pair, float> kerned;
  return kerned;
}

// Never destroyed: their pictures must not be freed after the graphics driver has gone.
std::map<Inked, Printed>& PrintedGlyphs() {
  static auto& printed = *new std::map<Inked, Printed>;
  return printed;
}

Paragraph Alone(char glyph, const Paragraph& paragraph) {
  return {.text = std::string(1, glyph),
          .fontSize = paragraph.fontSize,
          .rich = false,
          .languageTag = Typesetter::LanguageOf(paragraph)};
}

const Typesetter::Metrics& MetricsOf(char glyph, const Paragraph& paragraph) {
  const Setting key{glyph, paragraph.fontSize, Typesetter::LanguageOf(paragraph)};
  const auto found = Measured().find(key);
  if (found != Measured().end()) return found->second;
  return Measured().emplace(key, Typesetter::Measure(Alone(glyph, paragraph))).first->second;
}

// How much closer the second glyph stands to the first than their widths say.
float KerningOf(char first, char second, const Paragraph& paragraph) {
  const Pair key{first, second, paragraph.fontSize, Typesetter::LanguageOf(paragraph)};
  const auto found = Kerned().find(key);
  if (found != Kerned().end()) return found->second;
  Paragraph both = Alone(first, paragraph);
  both.text += second;
  const float kerning =
      Typesetter::Measure(both).size.x - MetricsOf(first, paragraph).size.x - MetricsOf(second, paragraph).size.x;
  return Kerned().emplace(key, kerning).first->second;
}

// Where each glyph's box begins, and last, where the text ends.
std::vector<float> LeftsOf(const Paragraph& paragraph) {
  std::vector<float> lefts{0};
  const std::string& text = paragraph.text;
  for (size_t i = 0; i < text.size(); ++i) {
    const float kerning = i + 1 < text.size() ? KerningOf(text[i], text[i + 1], paragraph) : 0;
    lefts.push_back(lefts.back() + MetricsOf(text[i], paragraph).size.x + kerning);
  }
  return lefts;
}

TextureRegion Use(CachedBitmap& print, char glyph, const Paragraph& paragraph, const Typesetter::Ink& ink) {
  if (!print.Loaded()) print.Load(Typesetter::Print(Alone(glyph, paragraph), ink));
  return print.Use();
}

Inked KeyOf(char glyph, const Paragraph& paragraph, const Typesetter::Ink& ink) {
  return {glyph,
          paragraph.fontSize,
          paragraph.languageTag,
          Packed(ink.color),
          Packed(ink.outlineColor),
          ink.outlineWidth,
          ink.pixelsPerUnit};
}

Printed& PrintedGlyph(char glyph, const Paragraph& paragraph, const Typesetter::Ink& ink) {
  return PrintedGlyphs()[KeyOf(glyph, paragraph, ink)];
}

Typesetter::Ink LettersOf(Typesetter::Ink ink) {
  ink.outlineWidth = 0;
  return ink;
}

// The first pair measured tells whether all of them were. They are typeset together, each pair beside the next: the
// second of a pair stands where the first ends, give or take their kerning.
void MeasureFigures(const Paragraph& paragraph) {
  const char front = kFigures.front();
  if (Kerned().contains(Pair{front, front, paragraph.fontSize, paragraph.languageTag})) return;
  Paragraph pairs = Alone(front, paragraph);
  pairs.text.clear();
  for (const char first : kFigures) {
    for (const char second : kFigures) pairs.text += {first, second};
  }
  const std::vector<float> lefts = Typesetter::Lefts(pairs);
  for (size_t i = 0; i + 1 < pairs.text.size(); i += 2) {
    const char first = pairs.text[i];
    const float kerning = lefts[i + 1] - lefts[i] - MetricsOf(first, paragraph).size.x;
    Kerned().emplace(Pair{first, pairs.text[i + 1], paragraph.fontSize, paragraph.languageTag}, kerning);
  }
}

void PrintFigures(const Paragraph& paragraph, const Typesetter::Ink& ink) {
  for (const char figure : kFigures) {
    Printed& printed = PrintedGlyph(figure, paragraph, ink);
    Use(printed.whole, figure, paragraph, ink);
    if (ink.outlineWidth > 0) Use(printed.letter, figure, paragraph, LettersOf(ink));
  }
}

}  // namespace

std::optional<Line> Set(const Paragraph& paragraph) {
  const std::string_view text = paragraph.text;
  if (text.empty() || text.find_first_not_of(kSetAlone) != text.npos) return std::nullopt;
  if (std::max({Measured().size(), Kerned().size(), PrintedGlyphs().size()}) >= kMostRemembered) return std::nullopt;
  Line line{.paragraph = paragraph};
  line.paragraph.languageTag = Typesetter::LanguageOf(paragraph);
  MeasureFigures(line.paragraph);
  line.metrics = MetricsOf(text.front(), line.paragraph);
  line.lefts = LeftsOf(line.paragraph);
  line.metrics.size.x = line.lefts.back();
  line.metrics.missingGlyphs = 0;
  for (const char glyph : text) line.metrics.missingGlyphs += MetricsOf(glyph, line.paragraph).missingGlyphs;
  // Too wide for its line, it would be broken between letters.
  if (paragraph.wrapWidth > 0 && line.metrics.size.x > paragraph.wrapWidth) return std::nullopt;
  return line;
}

void Draw(const Painter& painter, const Line& line, const Typesetter::Ink& ink, Vec2 topLeft, float alpha) {
  const Paragraph& paragraph = line.paragraph;
  if (line.printedInk != ink) {
    if (!PrintedGlyphs().contains(KeyOf(kFigures.front(), paragraph, ink))) PrintFigures(paragraph, ink);
    line.printed.clear();
    for (const char glyph : paragraph.text) line.printed.push_back(&PrintedGlyph(glyph, paragraph, ink));
    line.printedInk = ink;
  }
  const Typesetter::Ink letterInk = LettersOf(ink);
  // The outlines first, and then the letters over all of them.
  for (const bool letters : {false, true}) {
    if (letters && ink.outlineWidth <= 0) return;
    const Typesetter::Ink& used = letters ? letterInk : ink;
    const float margin =
        static_cast<float>(Typesetter::Margin(paragraph, used) - CachedBitmap::kBorder) / ink.pixelsPerUnit;
    for (size_t i = 0; i < paragraph.text.size(); ++i) {
      CachedBitmap& print = letters ? line.printed[i]->letter : line.printed[i]->whole;
      const TextureRegion region = Use(print, paragraph.text[i], paragraph, used);
      painter.Print(region, topLeft + Vec2{line.lefts[i] - margin, margin}, print.size() / ink.pixelsPerUnit, alpha);
    }
  }
}

}  // namespace engine::Glyphs
