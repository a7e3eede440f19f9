#pragma once

#include "core/Prelude.h"

class PackageState;
struct SkinSpecData;

// The card of one costume. The shop sells it for jewels, an event's window for the event's currency, and in the Album
// it is put on and taken off. Two fit side by side in a window. Its node is named "skin_" and the costume's key.
//
//   PackageItem& card = PackageItem::AddTo(grid, spec, PackageItem::eType::Shop);
class PackageItem final : public Component {
 public:
  enum class eType { Shop, Collections, PeriodicPackage };

  static constexpr float kHeight = 280;

  static PackageItem& AddTo(Node& parent, const SkinSpecData& spec, eType type);
  PackageItem(const SkinSpecData& spec, eType type) : spec(spec), Type(type) {}

  // One of a costume's three small pictures, 0 being the main one. Unlike the costume's own frames, those of all
  // costumes share one atlas.
  static Sprite Preview(std::string_view key, int figure = 0);

  // For the window to call whenever it refreshes.
  void UpdateView();

  const SkinSpecData& SkinSpec() const { return spec; }
  std::string Key() const;
  bool IsUnlocked() const;
  bool IsPurchased() const;
  bool IsEquipped() const;

  Signal<> onPurchaseCompleted;

 private:
  void Awake() override;
  View Figures() const;
  void OnClickPurchaseItem();
  bool Pay() const;
  void ProcessBuyItem();
  void OnClickEquip();
  void GoToSeller() const;

  const SkinSpecData& spec;
  eType Type;
  PackageState* packageState = nullptr;
};
