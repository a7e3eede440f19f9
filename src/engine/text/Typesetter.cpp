#include "engine/text/Typesetter.h"

#include <pango/pangocairo.h>

#include <charconv>
#include <list>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/platform/Device.h"
#include "engine/text/Outline.h"

namespace engine::Typesetter {
namespace {

// All text is bold already, so <b> stands out by its colour.
constexpr uint32_t kEmphasis = 0xe0604f;
// In font sizes. Fixed, so that a line keeps its height whichever fonts its characters come from.
constexpr float kLineHeight = 1.3f;
constexpr float kBaseline = 1.01f;
constexpr float kOutlinedWeight = 0.035f;
// Text from outside may be of any length; a texture may not.
constexpr size_t kMaxBytes = 4000;
constexpr int kMaxPixels = 4096;
// Every size would be a font of its own to load. So lines are broken at this one, and scaled.
constexpr float kSettingSize = 64;
constexpr float kWrapSlack = 0.0625f;

template <auto release, class T>
auto Own(T* object) {
  return std::unique_ptr<T, decltype([](T* owned) { release(owned); })>(object);
}

// In bold, the many strokes of Traditional Chinese run together.
PangoWeight WeightFor(std::string_view tag) { return tag == "zh-TW" ? PANGO_WEIGHT_NORMAL : PANGO_WEIGHT_BOLD; }

const char* FontsFor(std::string_view tag) {
  // Comfortaa's Cyrillic looks like italics.
  if (tag == "ru") return "Noto Sans";
  if (tag == "ja") return "Comfortaa,Noto Sans CJK JP";
  if (tag == "ko") return "Comfortaa,Noto Sans CJK KR";
  if (tag == "th") return "Comfortaa,Noto Sans Thai";
  if (tag.starts_with("zh")) {
    return tag.ends_with("TW") || tag.ends_with("Hant") ? "Comfortaa,Noto Sans CJK TC" : "Comfortaa,Noto Sans CJK SC";
  }
  return "Comfortaa,Noto Sans";
}

// What outlined letters put on, in font sizes, or the outline would drown them. The Asian scripts are dense enough.
float OutlinedWeightFor(std::string_view tag) {
  return tag == "ja" || tag == "ko" || tag == "th" || tag.starts_with("zh") ? 0 : kOutlinedWeight;
}

PangoContext* Context() {
  static PangoContext* context = [] {
    PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
    const auto options = Own<cairo_font_options_destroy>(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(made, options.get());
    pango_context_set_round_glyph_positions(made, FALSE);
    return made;
  }();
  return context;
}

PangoAttribute* ColorAttribute(uint32_t rgb) {
  return pango_attr_foreground_new((rgb >> 16 & 0xff) * 0x101, (rgb >> 8 & 0xff) * 0x101, (rgb & 0xff) * 0x101);
}

// None for a tag that is not markup.
PangoAttribute* AttributeOf(std::string_view tag, float scale) {
  const auto number = [&](size_t from, int base) {
    uint32_t value = 0;
    const std::string_view digits = tag.substr(from, 6);
    std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    return value;
  };
  if (tag == "b") return ColorAttribute(kEmphasis);
  if (tag == "i") return pango_attr_style_new(PANGO_STYLE_ITALIC);
  if (tag.starts_with("color=#")) return ColorAttribute(number(7, 16));
  if (tag.starts_with("size="))
    return pango_attr_size_new_absolute(
        pango_units_from_double(static_cast<float>(std::clamp(number(5, 10), 1u, 200u)) / scale));
  return nullptr;
}

// Returns the text without its markup, which goes into the list.
std::string TakeMarkup(std::string_view text, float scale, PangoAttrList* attributes) {
  std::string plain;
  std::vector<PangoAttribute*> open;
  const auto close = [&] {
    open.back()->end_index = plain.size();
    pango_attr_list_insert_before(attributes, open.back());
    open.pop_back();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t end = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
    const std::string_view tag = end == std::string_view::npos ? "" : text.substr(i + 1, end - i - 1);
    if (tag.starts_with('/') && !open.empty()) {
      close();
      i = end;
    } else if (PangoAttribute* attribute = AttributeOf(tag, scale)) {
      attribute->start_index = plain.size();
      open.push_back(attribute);
      i = end;
    } else {
      plain += text[i];
    }
  }
  while (!open.empty()) close();
  return plain;
}

// No line may end between those bytes.
void KeepTogether(size_t start, size_t end, PangoAttrList* attributes) {
  PangoAttribute* unbroken = pango_attr_allow_breaks_new(FALSE);
  unbroken->start_index = start;
  unbroken->end_index = end;
  pango_attr_list_insert(attributes, unbroken);
}

// Left alone, a Korean line may end after any syllable.
void KeepWordsWhole(std::string_view text, PangoAttrList* attributes) {
  for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
    end = std::min(text.find_first_of(" \n", start), text.size());
    KeepTogether(start, end, attributes);
  }
}

// As in "180 s".
void KeepNumbersWithUnits(const std::string& text, PangoAttrList* attributes) {
  for (size_t space = 1; space + 1 < text.size(); ++space) {
    if (text[space] != ' ' || !g_ascii_isdigit(text[space - 1])) continue;
    const char* unit = text.c_str() + space + 1;
    const char* afterLetter = g_utf8_next_char(unit);
    // Longer words go their own way, or a narrow label could not break at all.
    if (g_unichar_isalpha(g_utf8_get_char(afterLetter))) continue;
    KeepTogether(space - 1, afterLetter - text.c_str(), attributes);
  }
}

// With its language spelt out, so that it can be remembered across a change of the device's.
Paragraph Tagged(Paragraph paragraph) {
  paragraph.languageTag = LanguageOf(paragraph);
  return paragraph;
}

// A paragraph broken into lines.
class Lines {
 public:
  explicit Lines(const Paragraph& paragraph)
      : paragraph_(paragraph), scale_(paragraph.fontSize / kSettingSize), layout_(pango_layout_new(Context())) {
    const std::string& tag = paragraph.languageTag;
    const auto font = Own<pango_font_description_free>(pango_font_description_new());
    pango_font_description_set_family_static(font.get(), FontsFor(tag));
    pango_font_description_set_weight(font.get(), WeightFor(tag));
    pango_font_description_set_absolute_size(font.get(), kSettingSize * PANGO_SCALE);
    pango_layout_set_font_description(layout_, font.get());

    const auto attributes = Own<pango_attr_list_unref>(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_language_new(pango_language_from_string(tag.c_str())));
    const auto valid =
        Own<g_free>(g_utf8_make_valid(paragraph.text.data(), std::min(paragraph.text.size(), kMaxBytes)));
    const std::string text = paragraph.rich ? TakeMarkup(valid.get(), scale_, attributes.get()) : valid.get();
    tag == "ko" ? KeepWordsWhole(text, attributes.get()) : KeepNumbersWithUnits(text, attributes.get());
    pango_layout_set_text(layout_, text.c_str(), -1);
    pango_layout_set_attributes(layout_, attributes.get());
    if (paragraph.wrapWidth > 0) WrapAt(paragraph.wrapWidth);
  }
  Lines(const Lines&) = delete;
  ~Lines() { g_object_unref(layout_); }

  // A label is as a rule printed right after it was measured, so the last one is kept. Valid until the next call.
  static const Lines& Of(const Paragraph& paragraph) {
    static std::optional<Lines> last;
    if (const Paragraph tagged = Tagged(paragraph); !last || last->paragraph_ != tagged) last.emplace(tagged);
    return *last;
  }

  Metrics Measure() const {
    Metrics metrics{.baseline = paragraph_.fontSize * kBaseline,
                    .lines = pango_layout_get_line_count(layout_),
                    .missingGlyphs = pango_layout_get_unknown_glyphs_count(layout_)};
    for (int i = 0; i < metrics.lines; ++i) metrics.size.x = std::max(metrics.size.x, Width(Line(i)));
    metrics.size.y = static_cast<float>(metrics.lines) * paragraph_.fontSize * kLineHeight;
    return metrics;
  }

  // Of each character, in the order of the text.
  std::vector<float> Lefts() const {
    std::vector<float> lefts;
    const auto iter = Own<pango_layout_iter_free>(pango_layout_get_iter(layout_));
    for (int i = pango_layout_get_character_count(layout_); i > 0; --i) {
      PangoRectangle at;
      pango_layout_iter_get_char_extents(iter.get(), &at);
      lefts.push_back(static_cast<float>(pango_units_to_double(at.x)) * scale_);
      pango_layout_iter_next_char(iter.get());
    }
    lefts.push_back(Width(Line(0)));
    return lefts;
  }

  // Evens out the lines without adding one, so that no word is left alone on the last.
  void Balance(const Metrics& metrics) {
    constexpr int kHalvings = 4;
    float enough = metrics.size.x;
    float tooNarrow = enough / 2;
    for (int i = 0; i < kHalvings; ++i) {
      const float width = (tooNarrow + enough) / 2;
      WrapAt(width);
      (pango_layout_get_line_count(layout_) > metrics.lines ? tooNarrow : enough) = width;
    }
    WrapAt(enough);
  }

  void ForEach(cairo_t* cairo, const Metrics& metrics, void (*draw)(cairo_t*, PangoLayoutLine*)) const {
    const float alignment = static_cast<float>(paragraph_.align) / 2;
    for (int i = 0; i < pango_layout_get_line_count(layout_); ++i) {
      cairo_move_to(cairo, (metrics.size.x - Width(Line(i))) * alignment,
                    metrics.baseline + static_cast<float>(i) * paragraph_.fontSize * kLineHeight);
      cairo_save(cairo);
      cairo_scale(cairo, scale_, scale_);
      draw(cairo, Line(i));
      cairo_restore(cairo);
    }
  }

 private:
  void WrapAt(float width) { pango_layout_set_width(layout_, pango_units_from_double((width + kWrapSlack) / scale_)); }
  PangoLayoutLine* Line(int index) const { return pango_layout_get_line_readonly(layout_, index); }

  float Width(PangoLayoutLine* line) const {
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    return static_cast<float>(pango_units_to_double(logical.width)) * scale_;
  }

  Paragraph paragraph_;
  float scale_;
  PangoLayout* layout_;
};

// Behind the letters: a rim of their own colour, which thickens them a little, and behind that the outline. Growing the
// letters' shape is much quicker than stroking their paths, and the same but for rounding.
void PutBehind(Bitmap& letters, Vec2 outlineAndRim, const Ink& ink) {
  Outline::Coverage shape{letters.width, letters.height, {}};
  shape.values.reserve(letters.pixels.size());
  for (const uint32_t pixel : letters.pixels) shape.values.push_back(static_cast<float>(pixel >> 24) / 255);
  const Outline::Coverage outline = Outline::Grown(shape, outlineAndRim.x);
  const Outline::Coverage rim = Outline::Grown(shape, outlineAndRim.y);
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, so a half up rounds to the nearest, without a call.
  const auto byte = [](float value) { return static_cast<uint32_t>(std::min(value, 1.f) * 255 + 0.5f); };
  for (size_t i = 0; i < letters.pixels.size(); ++i) {
    const float behind = 1 - shape.values[i];
    const float pen = outline.values[i] * (1 - rim.values[i]);
    const auto channel = [&](int shift, float letter, float edge) {
      return byte(static_cast<float>(letters.pixels[i] >> shift & 0xff) / 255 +
                  behind * (letter * rim.values[i] + edge * pen))
             << shift;
    };
    letters.pixels[i] = channel(24, 1, 1) | channel(16, ink.color.r, ink.outlineColor.r) |
                        channel(8, ink.color.g, ink.outlineColor.g) | channel(0, ink.color.b, ink.outlineColor.b);
  }
}

Bitmap PrintAnew(const Paragraph& paragraph, const Ink& ink) {
  const Metrics metrics = Measure(paragraph);
  std::optional<Lines> balanced;
  if (paragraph.align == TextAlign::Center && paragraph.wrapWidth > 0 && metrics.lines > 1) {
    balanced.emplace(Tagged(paragraph)).Balance(metrics);
  }
  const Lines& lines = balanced ? *balanced : Lines::Of(paragraph);
  const Vec2 size = metrics.size * ink.pixelsPerUnit;
  const int margin = Margin(paragraph, ink);
  const auto side = [&](float length) {
    return std::min(static_cast<int>(std::ceil(length)) + 2 * margin, kMaxPixels);
  };
  Bitmap bitmap{side(size.x), side(size.y), {}};
  bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height);

  const auto surface = Own<cairo_surface_destroy>(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          bitmap.width, bitmap.height, bitmap.width * 4));
  const auto cairo = Own<cairo_destroy>(cairo_create(surface.get()));
  cairo_translate(cairo.get(), margin, margin);
  cairo_scale(cairo.get(), ink.pixelsPerUnit, ink.pixelsPerUnit);
  cairo_set_source_rgb(cairo.get(), ink.color.r, ink.color.g, ink.color.b);
  lines.ForEach(cairo.get(), metrics, pango_cairo_show_layout_line);
  cairo_surface_flush(surface.get());
  if (ink.outlineWidth > 0) {
    const float rim = paragraph.fontSize * OutlinedWeightFor(LanguageOf(paragraph)) / 2;
    PutBehind(bitmap, Vec2{ink.outlineWidth, rim} * ink.pixelsPerUnit, ink);
  }
  return bitmap;
}

}  // namespace

std::string LanguageOf(const Paragraph& paragraph) {
  return paragraph.languageTag.empty() ? std::string(Device::LanguageTag()) : paragraph.languageTag;
}

int Margin(const Paragraph& paragraph, const Ink& ink) {
  // Accents and Thai marks stack above the line.
  constexpr float kOverhang = 0.25f;
  return static_cast<int>(std::ceil((paragraph.fontSize * kOverhang + ink.outlineWidth) * ink.pixelsPerUnit));
}

namespace {

// Printing is slow, and many labels come again and again: the "+1" over a pickup, an alert, the title of a window.
// The most recent are remembered up to this many bytes; one larger than a share of that is never remembered.
constexpr size_t kRememberedBytes = size_t{1} << 20;
constexpr size_t kLargestRemembered = kRememberedBytes / 4;

struct Printed {
  size_t hash;
  Paragraph paragraph;
  Ink ink;
  Bitmap bitmap;
};

size_t BytesOf(const Bitmap& bitmap) { return bitmap.pixels.size() * sizeof(uint32_t); }

size_t HashOf(const Paragraph& paragraph, const Ink& ink) {
  size_t hash = std::hash<std::string>{}(paragraph.text);
  const auto mix = [&hash](auto value) { hash = hash * 31 + std::hash<decltype(value)>{}(value); };
  mix(paragraph.fontSize);
  mix(static_cast<int>(paragraph.align));
  mix(paragraph.rich);
  mix(paragraph.wrapWidth);
  mix(paragraph.languageTag);
  for (const Color& color : {ink.color, ink.outlineColor}) {
    for (const float channel : {color.r, color.g, color.b, color.a}) mix(channel);
  }
  mix(ink.outlineWidth);
  mix(ink.pixelsPerUnit);
  return hash;
}

// The least recently printed first.
class Prints {
 public:
  const Bitmap* Find(size_t hash, const Paragraph& paragraph, const Ink& ink) {
    const auto found = byHash_.find(hash);
    if (found == byHash_.end() || found->second->paragraph != paragraph || found->second->ink != ink) return nullptr;
    recent_.splice(recent_.end(), recent_, found->second);
    return &found->second->bitmap;
  }

  // Copies the bitmap, unless it is too large to remember.
  void Remember(size_t hash, const Paragraph& paragraph, const Ink& ink, const Bitmap& bitmap) {
    if (BytesOf(bitmap) > kLargestRemembered) return;
    if (const auto found = byHash_.find(hash); found != byHash_.end()) Forget(found->second);
    bytes_ += BytesOf(bitmap);
    byHash_[hash] = recent_.insert(recent_.end(), {hash, paragraph, ink, bitmap});
    while (bytes_ > kRememberedBytes) Forget(recent_.begin());
  }

 private:
  using List = std::list<Printed>;

  void Forget(List::iterator printed) {
    bytes_ -= BytesOf(printed->bitmap);
    byHash_.erase(printed->hash);
    recent_.erase(printed);
  }

  List recent_;
  std::unordered_map<size_t, List::iterator> byHash_;
  size_t bytes_ = 0;
};

// Layout asks for the size of a label again at each width it tries, and windows share many labels.
constexpr size_t kRememberedSizes = 2048;

struct Measured {
  Paragraph paragraph;
  Metrics metrics;
};

Prints& ThePrints() {
  static Prints prints;
  return prints;
}

}  // namespace

Metrics Measure(const Paragraph& paragraph) {
  static std::unordered_map<size_t, Measured> sizes;
  const Paragraph tagged = Tagged(paragraph);
  const size_t hash = HashOf(tagged, {});
  if (const auto found = sizes.find(hash); found != sizes.end() && found->second.paragraph == tagged) {
    return found->second.metrics;
  }
  const Metrics metrics = Lines::Of(tagged).Measure();
  if (sizes.size() >= kRememberedSizes) sizes.clear();
  sizes.insert_or_assign(hash, Measured{tagged, metrics});
  return metrics;
}

std::vector<float> Lefts(const Paragraph& paragraph) { return Lines::Of(paragraph).Lefts(); }

Bitmap Print(const Paragraph& paragraph, const Ink& ink) {
  const Paragraph tagged = Tagged(paragraph);
  const size_t hash = HashOf(tagged, ink);
  if (const Bitmap* printed = ThePrints().Find(hash, tagged, ink)) return *printed;
  Bitmap bitmap = PrintAnew(tagged, ink);
  ThePrints().Remember(hash, tagged, ink, bitmap);
  return bitmap;
}

bool Remembered(const Paragraph& paragraph, const Ink& ink) {
  const Paragraph tagged = Tagged(paragraph);
  return ThePrints().Find(HashOf(tagged, ink), tagged, ink) != nullptr;
}

int PrintingCost(const Paragraph& paragraph, Vec2 size, const Ink& ink) {
  // Setting a label and making its bitmap take as long as loading a picture of this many pixels, and each of its pixels
  // about six times as long as one of a picture, or eleven with an outline.
  constexpr float kSetting = 65'000;
  constexpr float kPlain = 6;
  constexpr float kOutlined = 11;
  const float margin = static_cast<float>(2 * Margin(paragraph, ink));
  const Vec2 pixels = size * ink.pixelsPerUnit + Vec2{margin, margin};
  return static_cast<int>(kSetting + pixels.x * pixels.y * (ink.outlineWidth > 0 ? kOutlined : kPlain));
}

void WarmUp() { Print({.text = "Aa1 あ한中ไЯ"}, {}); }

}  // namespace engine::Typesetter
