/*
 * Updates what the kit's tabs, prices and bars show, by writing to the child nodes or parts they
 * were built with.
 */
#include "ui/kit/Widgets.h"

#include "ui/kit/Theme.h"

void TabBar::Select(int index) {
  for (int i = 0; i < std::ssize(node().children()); ++i) {
    const bool selected = i == index;
    View(Tab(i)).Background(selected ? "ui_outlined" : "ui_round", selected ? theme::kYellow : theme::kStone);
    Tab(i).GetAll<Text>().front()->color = selected ? theme::kInk : theme::kInk.WithAlpha(0.85f);
  }
}

void PriceTag::Set(Sprite sprite, std::string text) {
  icon.SetSprite(sprite);
  icon.SetActive(static_cast<bool>(sprite));
  amount.SetText(std::move(text));
}

void Gauge::Set(float fraction, std::string text) {
  // NaN, as from 0 / 0, would pass through a clamp, so it is shown as empty.
  fill.fillAmount = std::isnan(fraction) ? 0 : Clamp01(fraction);
  label.SetText(std::move(text));
}
