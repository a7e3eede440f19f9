#pragma once

#include "core/Prelude.h"

// A row of tabs of which one is selected. Made by kit::Tabs.
class TabBar final : public Component {
 public:
  // A tab was tapped. The handler decides whether to Select it.
  Signal<int> onTap;

  void Select(int index);
  Node& Tab(int index) const { return *node().children().at(index); }
};

// An icon beside an amount. Made by kit::Price.
class PriceTag final : public Component {
 public:
  PriceTag(Image& icon, Text& amount) : icon(icon), amount(amount) {}

  // Without a sprite only the text shows.
  void Set(Sprite sprite, std::string text);

  Image& icon;
  Text& amount;
};

// A bar that fills from the left, with a text on it if wanted. Made by kit::Bar.
class Gauge final : public Component {
 public:
  Gauge(Image& fill, Text& label) : fill(fill), label(label) {}

  void Set(float fraction, std::string text = {});

  Image& fill;
  Text& label;
};
