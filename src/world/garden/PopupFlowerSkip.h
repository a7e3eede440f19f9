#pragma once

#include "ui/popup/Popup.h"

// Ripens a growing plant at once, for jewels.
class PopupFlowerSkip final : public PopupOf<Popup::Type::FlowerSkip> {
 public:
  void Open() override;
  void SetImage(Sprite sprite);
  // Dearer while the plant has still to be watered.
  static int64_t GetJewelPrice();

  static inline int PotIndex = 1;
  // Runs once the plant has changed.
  static inline std::function<void()> onAction;

 private:
  void Build() override;
  void Update() override { UpdateView(); }
  void UpdateView();
  void OnClickSkip();

  Button* button = nullptr;
  Text* price = nullptr;
  Image* plantIcon = nullptr;
};
