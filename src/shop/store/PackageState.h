#pragma once

#include "core/Prelude.h"

class DescList;
class PriceTag;
struct SkinSpecData;

enum class ePackageState { None, Locked, Unlocked, Unequipped, Equipped };

// What lies over a costume's card: its lock, its price, whether it is worn, and the list of its bonuses.
class PackageState final : public Component {
 public:
  // Around the card's picture, which the lock covers.
  static constexpr Insets kStageMargin{10, 10, 10, 120};

  // A wardrobe's panel sells nothing; its button puts the costume on, takes it off or leads to its seller.
  explicit PackageState(bool wardrobe) : wardrobe(wardrobe) {}

  void UpdateView(ePackageState state, const SkinSpecData& spec);

  Signal<> onClickBuy;
  Signal<> onClickEquip;

 private:
  void Awake() override;
  void OnDisable() override { OnClickCloseDesc(); }
  void UpdateFoot(ePackageState state, const SkinSpecData& spec);
  void OnClickLocker();
  void OnClickOpenDesc();
  void OnClickCloseDesc();
  Routine CloseDescOnNextTouch();

  bool wardrobe;
  Node* buttonLocker = nullptr;
  Node* rectEquipped = nullptr;
  Node* openDesc = nullptr;
  Node* descRootRect = nullptr;
  DescList* specDesc = nullptr;
  // The card's foot shows one of these three.
  Button* buttonEquip = nullptr;
  PriceTag* buttonBuy = nullptr;
  PriceTag* status = nullptr;
};
