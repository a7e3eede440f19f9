#pragma once

#include "core/Prelude.h"

class DescLine;
struct SpecEffects;

// A column of description lines that is filled anew at every refresh: what a thing gives and what it still needs.
class DescList final : public Component {
 public:
  // Hides the list, until a line is added.
  void Clear();
  // A label, and a value with the icon of its unit.
  void Add(std::string_view labelKey, const std::string& value, Sprite icon = {});
  void AddSentence(const std::string& text, Sprite icon = {});
  // A line for each bonus of a decoration or a costume.
  void AddEffects(const SpecEffects& effects);
  // Adds nothing once the player has that many paw prints.
  void AddFootNeed(int needFoot, std::string_view unitKey = "local_48");

 private:
  void Awake() override;
  DescLine& Next();

  std::vector<DescLine*> lines;
  size_t used = 0;
};
