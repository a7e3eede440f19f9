/*
 * Shows the tapped rat with its price and takes the payment. Build lays the window out, Open fills
 * in what differs from rat to rat, and OnClickFeed records the meal and closes the window.
 */
#include "staff/rats/PopupEmployee.h"

#include "core/GameMain.h"
#include "core/SoundManager.h"
#include "data/PlayerDataManager.h"
#include "ui/hud/GameUIManager.h"
#include "ui/kit/Diorama.h"

void PopupEmployee::Build() {
  const View craving =
      kit::Bubble({kit::Picture("rat_cheese", 66).Rotated(-35)}).CenteredAt(anchor::kBottom, {-125, 175}).Rotated(35);
  Window("rat_hungry_title", {.width = kit::kDioramaFrameWidth, .ribbon = kit::Ribbon::Orange})
      .Column({
          kit::Diorama("diorama_lab", {kit::Figure({}, 30, 1.6f).As(FIELD(icon)), craving}),
          kit::Label("rat_hungry_content").As(FIELD(content)),
          kit::PriceButton("rat_feed", "icon_heart", kit::Label({}, theme::kPrice).As(FIELD(cost)))
              .As(FIELD(button))
              .OnClick(this, &PopupEmployee::OnClickFeed),
      });
}

void PopupEmployee::Open() {
  Popup::Open();
  icon->SetSprite(EmployeeSprite);
  cost->SetText(N0(CostForFeed));
}

void PopupEmployee::OnClickFeed() {
  // When there are too few hearts, the meal time stays as it was and the window remains open.
  if (!Player().TrySubCurrency(CurrencyType::Heart, CostForFeed)) {
    GameUIManager::ShowAlert(Localized("ui_alert_need_heart"));
    return;
  }
  // This must be written before the window closes, because the rat reads it again on OnClosed to
  // decide whether it is still hungry. The index already counts from 1, as the meal records do.
  GamePlay().employeeLastMealTime.at(ClickedEmployeeIndex) = GameMain::ServerDateTime();
  SoundManager::PlaySFX("ui_positive");
  GameUIManager::ShowAlert(Localized("ui_success_to_feed"));
  OnClickClose();
}
