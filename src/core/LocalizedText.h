#pragma once

#include <string>

#include "engine/scene/Component.h"

// Fills the Text of its node from a text key: at once when the balance data is there, else when the game has started.
class LocalizedText : public engine::Component {
 public:
  explicit LocalizedText(std::string key) : key(std::move(key)) {}

  void UpdateText();

  std::string key;

 private:
  void Start() override;
};
