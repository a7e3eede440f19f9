#pragma once

#include "progression/events/SeasonalEventPopup.h"

class CellEventGacha;

// An event window with a gacha board: the player picks one of its covered cells and buys it with seasonal points.
class GachaEventPopup : public SeasonalEventPopup {
 protected:
  void Build() override;
  void UpdateView() override;
  std::string GameTabKey() const override;

 private:
  View Board();
  int Price() const;
  // Redraws every cell, since only one of them may show as picked.
  void OnClickGachas();
  void OnClickPurchaseGacha();

  std::vector<CellEventGacha*> eventGachas;
  Button* buttonPurchase = nullptr;
};

class PopupValentine final : public PopupOf<Popup::Type::Valentine, GachaEventPopup> {};
class PopupChildrensDay final : public PopupOf<Popup::Type::ChildrensDay, GachaEventPopup> {};
