/*
 * Builds a window with two answers, each of which closes it; the positive one opens the store's
 * link first.
 */
#include "services/windows/PopupRatings.h"

#include "core/GameConfiguration.h"
#include "engine/platform/Links.h"
#include "ui/kit/Diorama.h"

void PopupRatings::Build() {
  Window("rating_title", {.width = 560, .ribbon = kit::Ribbon::Orange})
      .Column({
          kit::Vignette("services_stars",
                        {kit::Figure("cat02_00", {-115, 12}, 1.1f), kit::Figure("dog00_00", {0, 10}, 1.2f),
                         kit::Figure("cat01_00", {115, 12}, 1.1f)}),
          kit::Label("rating_content"),
          kit::Row({
              kit::Button("rating_later", kit::Quiet).Named("buttonNegative").OnClick(this, &Popup::OnClickClose),
              kit::Button("rating_rate").Named("buttonPositive").OnClick(this, &PopupRatings::OnClickOK),
          }),
      });
}

// Closes by the same OnClickClose as the other button, so both answers end alike. Nothing here
// records whether the player went on to rate.
void PopupRatings::OnClickOK() {
  Links::Open(GameConfiguration::GlobalSetting::StoreURL);
  OnClickClose();
}
