#pragma once

#include <vector>

#include "core/UserConfiguration.h"
#include "engine/ui/Image.h"

struct LocalizingSprite {
  SystemLanguage language;
  engine::Sprite sprite;
};

// Gives the Image of its node the picture for the device's language, if there is one.
class LocalizedImage : public engine::Component {
 public:
  explicit LocalizedImage(std::vector<LocalizingSprite> images) : images(std::move(images)) {}

  void UpdateImage();

 private:
  void Start() override { UpdateImage(); }

  std::vector<LocalizingSprite> images;
};
