#pragma once

#include "core/Prelude.h"

// One row of a description: text, icon, text, icon, text, of which the empty ones take no room.
//
//   View().Add<DescLine>().As(FIELD(needDesc));
class DescLine final : public Component {
 public:
  // Also sets the colour back to ink.
  void SetLine(std::string a, std::string b = {}, std::string c = {});
  void SetColor(Color color);
  void SetImage(Sprite a, Sprite b = {});

  std::array<Image*, 2> icon{};
  std::array<Text*, 3> desc{};

 private:
  void Awake() override;
};
