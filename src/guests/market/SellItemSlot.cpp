/*
 * Lets the player choose how many of one item to sell. Taps, refreshes and resets all go through
 * SetCount, which keeps the count within the held amount and rewrites both labels.
 */
#include "guests/market/SellItemSlot.h"

#include "data/PlayerDataManager.h"
#include "ui/kit/Kit.h"

void SellItemSlot::Awake() {
  View(node()).Spacing(0).Column({
      kit::Label({}, theme::OneLine(theme::Sized(theme::kNote, 17))).Height(24).As(FIELD(heldText)),
      kit::Row({Key("market_minus", -1).As(FIELD(buttonMinus)), Key("market_plus", 1).As(FIELD(buttonPlus))})
          .Spacing(0)
          .With({kit::Label({}, theme::kNumber).Size(46, 40).At(anchor::kCenter).As(FIELD(countText))}),
  });
}

// The key takes taps in a wider area than its picture.
View SellItemSlot::Key(Sprite sprite, int step) {
  const View key =
      View().Size(72, 64).With({kit::Picture(sprite).At(anchor::kCenter, {10.f * static_cast<float>(step), 0})});
  return kit::Pressable(key).OnClick(this, [this, step] {
    // The count changes before the signal, so a listener that adds up the slots sees the new
    // value.
    SetCount(count + step);
    OnUpdateCount.Raise();
  });
}

void SellItemSlot::SetCount(int wanted) {
  const int held = std::max(Player().ItemInventory().AmountOf(ID), 0);
  // With 3 held, a plus at 3 asks for 4 and stays at 3, and a minus at 0 stays at 0.
  count = std::clamp(wanted, 0, held);
  countText->SetText(N0(count));
  heldText->SetText(Localized("popup_cow_woman_held", N0(held)));
  buttonPlus->grayScale = buttonMinus->grayScale = held == 0;
}
