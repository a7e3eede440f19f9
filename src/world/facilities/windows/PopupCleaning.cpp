/*
 * Puts one cleaning button into the shared facility frame. A tap with nothing lying about only
 * shows an alert and leaves the window open. Otherwise it asks for an interstitial and goes on to
 * clean, whatever comes of that request.
 */
#include "world/facilities/windows/PopupCleaning.h"

#include "core/SoundManager.h"
#include "data/PlayerDataManager.h"
#include "services/AdNetworkManager.h"
#include "ui/hud/GameUIManager.h"
#include "world/pickups/DroppedCurrency.h"
#include "world/trash/TrashController.h"

namespace {

constexpr FacilityWindow::Look kLook{"14",     "popup_cleaning_title", kit::Ribbon::Sky, "diorama_lab", "cat03_00",
                                     "trash_1"};

}  // namespace

PopupCleaning::PopupCleaning() : PopupOf(kLook) {}

void PopupCleaning::Build() {
  BuildFrame({
      kit::Label("popup_cleaning_content"),
      kit::IconButton("marker_brush", "popup_cleaning_button")
          .As(FIELD(button))
          .OnClick(this, &PopupCleaning::OnClickCleanAll),
  });
}

void PopupCleaning::OnClickCleanAll() {
  // Both lists must be empty to refuse: a single pickup with no trash is enough to clean.
  if (TrashController::trashesOnField.empty() && DroppedCurrency::onField.empty()) {
    GameUIManager::ShowAlert(Localized("ui_alert_clean_enough"));
    return;
  }
  AdNetworkManager::ShowInterstitialAd("cleaner");
  ExecuteCleaning();
}

void PopupCleaning::ExecuteCleaning() {
  // Adds 1 for each cleaning, not for each thing cleared away.
  GamePlay().AddDailyCleaningCount(1);
  TrashController::CleanAll();
  DroppedCurrency::CleanAll();
  SoundManager::PlaySFX("ui_positive");
  OnClickClose();
}
