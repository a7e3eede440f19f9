#pragma once

#include "ui/popup/Popup.h"

// Calls a stream of cats with a shower of catnip: for a charge, or through an offer when none is left.
class PopupCatnip final : public PopupOf<Popup::Type::Catnip> {
 public:
  void Open() override;

  // From a boost until the end of its shower. The HUD does not open the window meanwhile.
  static inline bool locked = false;

 private:
  void Build() override;
  void UpdateView();
  void OnClickExecute();
  void OnClickExecuteAd();
  void OnExecute();

  Text* remainedCount = nullptr;
  Button* normalButton = nullptr;
  Button* adButton = nullptr;
};
