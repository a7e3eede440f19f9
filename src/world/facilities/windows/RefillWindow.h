/*
 * Declares a window whose texts and timer come from a Kind row, and two popups that differ only in
 * the row they pass.
 */
#pragma once

#include "world/facilities/windows/FacilityWindow.h"

// The window of an empty hall facility. It refills it after a wait, or at once.
class RefillWindow : public FacilityWindow {
 public:
  struct Kind {
    Look look;
    const FacilityTimer& timer;
    const char* emptyKey;
    const char* refillingKey;
    // Goes in front of the time left in the countdown line.
    const char* remainingKey;
    const char* buttonKey;
  };

 protected:
  explicit RefillWindow(const Kind& kind) : FacilityWindow(kind.look), kind(kind) {}

 private:
  void Build() override;
  void UpdateView() override;
  void OnClickNormalButton();
  void OnClickAdButton();
  void AnnounceAndClose();

  // Held by reference, so the row must outlive the window.
  const Kind& kind;
  Text* content = nullptr;
  Button* adButton = nullptr;
  Button* normalButton = nullptr;
};

class PopupFoodTable final : public PopupOf<Popup::Type::FoodTable, RefillWindow> {
 public:
  PopupFoodTable();
};

class PopupScratcher final : public PopupOf<Popup::Type::Scratcher, RefillWindow> {
 public:
  PopupScratcher();
};
