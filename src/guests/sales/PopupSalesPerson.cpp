/*
 * Shows the pedlar's hearts with two ways to end his visit. Sending him away raises
 * SalesPerson::exit and closes the window. Accepting goes through an advert offer, whose callback
 * pays and then takes that same way out.
 */
#include "guests/sales/PopupSalesPerson.h"

#include "data/PlayerDataManager.h"
#include "guests/GuestPortrait.h"
#include "guests/sales/SalesPerson.h"
#include "services/AdNetworkManager.h"
#include "ui/kit/Diorama.h"
#include "ui/popup/PopupReward.h"

void PopupSalesPerson::Build() {
  Window("popup_sales_person_title", {.width = kit::kDioramaFrameWidth, .ribbon = kit::Ribbon::Orange})
      .Column({
          kit::Diorama("diorama_hall", {kit::Figure("sales_case", -105, 0.9f).As(FIELD(icon)),
                                        View().Add<GuestPortrait>(2).Size(200, 220).At(anchor::kBottom, {120, 12})}),
          kit::Well({
              kit::Row({kit::Picture("icon_heart", 52),
                        kit::Label({}, theme::Sized(theme::kNumber, 44)).As(FIELD(amountReward))}),
          }),
          kit::Label("popup_sales_person_content"),
          kit::Row({
              kit::Button("popup_sales_person_kick", kit::Quiet)
                  .Named("buttonKick")
                  .OnClick(this, &PopupSalesPerson::OnClickKick),
              kit::IconButton("icon_gift", "popup_sales_person_accept")
                  .Named("buttonFreeReward")
                  .OnClick(this, &PopupSalesPerson::OnClickFreeReward),
          }),
      });
}

void PopupSalesPerson::Open() {
  Popup::Open();
  amountReward->SetText("+" + N0(SalesPerson::ExpectedReward()));
}

void PopupSalesPerson::OnClickFreeReward() {
  AdNetworkManager::Offer("sales_person", [this] {
    // Worked out once in the callback, so the hearts credited and the hearts shown in the reward
    // window are the same figure.
    const int64_t hearts = SalesPerson::ExpectedReward();
    Player().AddCurrency(CurrencyType::Heart, hearts);
    // Used here for its effect, not as a refusal: it makes him leave and closes the window before
    // the reward appears.
    OnClickKick();
    PopupReward::Show(icon->sprite(), PopupReward::AmountText(CurrencyType::Heart, hearts));
  });
}

void PopupSalesPerson::OnClickKick() {
  // The signal is static, so the window needs no pointer to the guest.
  SalesPerson::exit.Raise();
  OnClickClose();
}
