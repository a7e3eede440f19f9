#pragma once

#include "ui/popup/Popup.h"

class PackageItem;
class ShopItem;
class SocialButton;

// Where jewels are spent and a few are given away. Its tabs hold the packs, the extras (free jewels, tickets and
// sharing) and the costumes. While it is open the jewel counter takes the place of the paw prints'.
class PopupShop final : public PopupOf<Popup::Type::Shop> {
 public:
  static constexpr int kCostumeTab = 2;

  void Open() override;
  void Close() override;
  void UpdateView();
  void OnClickTab(int tabIndex);

 private:
  void Build() override;
  View BuildPacks();
  View BuildExtras();
  View BuildCostumes();
  void UpdateTabs();

  int TabIndex = 0;
  TabBar* tabs = nullptr;
  std::array<Node*, 3> roots{};
  std::vector<ShopItem*> shopItems;
  std::vector<PackageItem*> packageItems;
  Node* freeJewelDot = nullptr;
  std::vector<SocialButton*> socialButtons;
  Node* socialNotice = nullptr;
  Node* costumeNotice = nullptr;
};
