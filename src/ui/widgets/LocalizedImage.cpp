/*
 * Looks up the sprite for the current language when the component starts, and leaves the image as
 * it is when none matches.
 */
#include "ui/widgets/LocalizedImage.h"

#include "core/Prelude.h"

void LocalizedImage::UpdateImage() {
  Image* image = node().Get<Image>();
  const auto own = std::ranges::find(images, UserConfiguration::Language(), &LocalizingSprite::language);
  if (!image || own == images.end()) return;
  image->SetSprite(own->sprite);
  image->SetNativeSize();
}
