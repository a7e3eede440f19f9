#pragma once

#include "core/Prelude.h"

// Fills its node's text from a key: at once, or as soon as the balance data, which holds the texts, has loaded.
class LocalizedText final : public Component {
 public:
  explicit LocalizedText(std::string key) : key(std::move(key)) {}

  void UpdateText();

  std::string key;

 private:
  void Awake() override { Update(); }
  void Update() override;

  bool filled_ = false;
};
