/*
 * Builds a fixed row of hidden labels and pictures, then shows those given content. SetLine and
 * SetImage each rewrite all their own slots, so an argument left out hides its slot.
 */
#include "ui/widgets/DescLine.h"

#include "core/util/Utils.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float kIconEdge = 31;

void Write(Text& label, std::string text) {
  // Tested before the move below, which leaves the string's content unspecified.
  label.SetActive(!text.empty());
  label.SetText(std::move(text));
}

void Put(Image& image, Sprite sprite) {
  image.SetActive(static_cast<bool>(sprite));
  image.SetSprite(sprite);
  if (sprite) Utils::SetNativeSize(image, kIconEdge);
}

}  // namespace

void DescLine::Awake() {
  const auto words = [this](int index) {
    return kit::Label({}, theme::Sized(theme::kBody, 22)).Bind(desc[index]).Hidden();
  };
  const auto picture = [this](int index) { return kit::Picture().Bind(icon[index]).Hidden(); };
  View(node()).Row({words(0), picture(0), words(1), picture(1), words(2)}).Spacing(7);
}

void DescLine::SetLine(std::string a, std::string b, std::string c) {
  // Drops a colour from earlier use, so SetColor has to follow SetLine.
  SetColor(theme::kInk);
  Write(*desc[0], std::move(a));
  Write(*desc[1], std::move(b));
  Write(*desc[2], std::move(c));
}

void DescLine::SetColor(Color color) {
  for (Text* label : desc) label->color = color;
}

void DescLine::SetImage(Sprite a, Sprite b) {
  Put(*icon[0], a);
  Put(*icon[1], b);
}
