#pragma once

#include "ui/kit/Kit.h"

// A framed panel over a dimmed stage: the rules before a game, or its result. It belongs to the game's own canvas and
// is no window, so neither the blocker nor the back key can dismiss it with a prize unpaid.
class MiniGameDialog final : public Component {
 public:
  explicit MiniGameDialog(Node& frame) : frame(frame) {}

  // They bind a MiniGameDialog, which starts hidden.
  static View Make(std::string_view titleKey, kit::Ribbon ribbon, const Views& content);
  static View Rules(std::string_view titleKey, Sprite picture, std::string_view rulesKey, View startButton);
  static View Result(View prizes, View continueButton, View finishButton);

  // An item won, for the result; `amount` is bound to the label under its name.
  static View Prize(int itemId, Text*& amount);

  void Show(float seconds = 0.25f);
  void Hide() { SetActive(false); }
  bool IsShown() const { return node().ActiveSelf(); }

 private:
  Node& frame;
};
