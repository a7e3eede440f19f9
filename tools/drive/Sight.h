#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Stage.h"

// What a player could see and touch at one instant. It is good until the next frame runs.
//
// A name is that of a node, or the end of its path with any of the steps left out: "PopupShop/buttonClose" is a
// buttonClose anywhere below PopupShop. "cell[2]" is the third active one among siblings named "cell".
class Sight {
 public:
  struct Entry {
    std::string name;
    // In pixels of the picture, from its top left.
    engine::Rect rect;
    bool tappable = false;
    std::string text;
    bool overflows = false;
  };

  Sight();

  // The shown nodes of that name, in tree order. What a shown scroll view has scrolled out of sight counts as shown.
  std::vector<engine::Node*> Find(std::string_view name) const;
  // A point of the screen at which a finger reaches the node, as near its middle as can be.
  std::optional<engine::Vec2> TapPoint(engine::Node& node) const;
  // The same, but trying only its middle, which is quick.
  std::optional<engine::Vec2> MiddleTapPoint(engine::Node& node) const;
  // The nodes that answer a press if a finger reaches them, back to front.
  std::vector<engine::Node*> Reactive() const;
  // One sentence on why nothing of that name can be tapped.
  std::string WhyNotTappable(std::string_view name) const;
  // The node's own text, or else the shown texts below it, one a line.
  std::string TextOf(engine::Node& node) const;
  // All that is on the screen and is tappable or has text, back to front.
  std::vector<Entry> Entries() const;

  // The name that tells this node from the others.
  static std::string NameOf(const engine::Node& node);

 private:
  const engine::Stage::Item* ItemOf(const engine::Node& node) const;
  // The part of the canvas that the node takes up; empty when it is off the screen.
  engine::Rect Area(const engine::Node& node) const;
  bool IsShown(const engine::Node& node) const;

  std::vector<engine::Stage::Item> items_;
  std::unordered_map<const engine::Node*, const engine::Stage::Item*> itemOf_;
};
