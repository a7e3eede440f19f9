/*
 * Offers two ways to replant the dead plant of PotIndex, both of which end in Replant with a
 * different stage.
 */
#include "world/garden/PopupFlowerRebirth.h"

#include "core/SoundManager.h"
#include "services/AdNetworkManager.h"
#include "world/garden/PottedPlant.h"

void PopupFlowerRebirth::Build() {
  Window("popup_flower_rebirth_title", {.width = kit::kDioramaFrameWidth, .ribbon = kit::Ribbon::Lilac})
      .Column({
          PottedPlant(kit::Picture("plant_dead")),
          kit::Label("popup_flower_rebirth_content"),
          kit::Button("garden_replant").As(FIELD(button)).OnClick(this, &PopupFlowerRebirth::Rebirth),
          kit::AdvertButton("garden_replant_watered").As(FIELD(adButton)).OnClick(this, &PopupFlowerRebirth::RebirthAd),
      });
}

void PopupFlowerRebirth::RebirthAd() {
  // Starting as Watered, the plant ripens after a single spell, without a stop for water.
  AdNetworkManager::Offer("plant_rebirth", [this] { Replant(Plant::Stage::Watered); });
}

void PopupFlowerRebirth::Replant(Plant::Stage stage) {
  Plant(PotIndex).Grow(stage);
  SoundManager::PlaySFX("ui_positive");
  // Grow changes only the record; this call lets the flower redraw itself and restart its routine.
  if (onAction) onAction();
  OnClickClose();
}
