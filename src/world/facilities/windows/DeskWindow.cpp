/*
 * Shows the pile of a desk as an amount, a capacity and a gauge, and pays it out. The two Kind
 * rows choose the pile, the texts, the offer's placement and the way the reward is shown. Build
 * binds the widgets, UpdateView fills them from the pile, and both buttons end in Collect with a
 * multiple of 1 or 2.
 */
#include "world/facilities/windows/DeskWindow.h"

#include "core/ResourceManager.h"
#include "services/AdNetworkManager.h"
#include "ui/popup/PopupReward.h"
#include "world/facilities/DeskPile.h"

namespace {

// Fixes the currency, so that the call fits the showReward pointer, which takes only an amount.
void ShowHearts(int64_t amount) { PopupReward::Show(CurrencyType::Heart, amount); }

const DeskWindow::Kind kFrontDesk{
    .look = {"4", "popup_front_desk_title", kit::Ribbon::Coral, "diorama_hall", "dog01_00", "icon_heart"},
    .pile = DeskPile::kHearts,
    .contentKey = "popup_front_desk_content",
    .placement = "front_desk_double",
    .showReward = ShowHearts,
};

const DeskWindow::Kind kBeachDesk{
    .look = {"26", "popup_beach_desk_title", kit::Ribbon::Sky, "diorama_beach", "dog12_00", "icon_clam"},
    .pile = DeskPile::kClams,
    .contentKey = "popup_beach_desk_content",
    .placement = "beach_desk_double",
    .showReward = PopupReward::ShowClams,
};

}  // namespace

PopupFrontDesk::PopupFrontDesk() : PopupOf(kFrontDesk) {}
PopupBeachDesk::PopupBeachDesk() : PopupOf(kBeachDesk) {}

void DeskWindow::Build() {
  const DeskPile& pile = kind.pile;
  // The amount and capacity labels start empty and wait for UpdateView. The text with the
  // threshold is written once here.
  BuildFrame({
      kit::Label(kind.contentKey),
      kit::Well({
                    kit::Row({kit::Picture(ResourceManager::Icon(pile.currency), 52),
                              kit::Label({}, theme::Sized(theme::kNumber, 42)).As(FIELD(rewardAmount))}),
                    kit::Bar(theme::kCoral).Height(26).Bind(gauge),
                    kit::Label({}, theme::kNote).As(FIELD(maxAmount)),
                })
          .Spacing(8),
      kit::Row(
          {
              kit::Button("popup_desk_collect").Named("buttonCollect").OnClick(this, &DeskWindow::OnClickGetReward),
              kit::AdvertButton("popup_desk_double")
                  .Named("buttonDouble")
                  .OnClick(this, &DeskWindow::OnClickGetDoubleReward),
          })
          .As(FIELD(groupEnabled)),
      kit::Words(Localized("popup_desk_too_few", PopupReward::AmountText(pile.currency, pile.threshold)),
                 theme::Colored(theme::kBody, theme::kSoftInk))
          .As(FIELD(groupDisabled)),
  });
}

void DeskWindow::UpdateView() {
  const DeskPile& pile = kind.pile;
  rewardAmount->SetText(N0(pile.Amount()));
  maxAmount->SetText(Localized("max_capacity_popup_front", N0(pile.Capacity())));
  // The casts keep the fraction: 30 out of 120 gives 0.25, where a division of integers would give
  // 0. A capacity of 0 shows an empty gauge and avoids a division by zero.
  gauge->Set(pile.Capacity() > 0 ? static_cast<float>(pile.Amount()) / static_cast<float>(pile.Capacity()) : 0);
  // Either the two buttons or the note about too small a pile is shown, never both.
  groupEnabled->SetActive(pile.Collectable());
  groupDisabled->SetActive(!pile.Collectable());
}

void DeskWindow::OnClickGetDoubleReward() {
  // Nothing is taken from the pile until the offer calls back.
  AdNetworkManager::Offer(kind.placement, [this] { Collect(2); });
}

void DeskWindow::Collect(int multiple) {
  // The pile returns what it paid, and the reward shows that figure rather than the one on screen,
  // which may be out of date.
  const int64_t paid = kind.pile.Collect(multiple);
  OnClickClose();
  kind.showReward(paid);
}
