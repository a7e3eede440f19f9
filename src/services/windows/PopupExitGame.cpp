/*
 * Builds the window that asks whether to leave: one button goes straight to Loop::Quit, one closes
 * the window through the base class, and a third opens a link.
 */
#include "services/windows/PopupExitGame.h"

#include "core/GameConfiguration.h"
#include "engine/platform/Links.h"
#include "ui/kit/Diorama.h"

namespace {

// Opens the link and does nothing to the window, so the question of quitting still waits for an
// answer.
void OnClickCrossPromotion() { Links::Open(GameConfiguration::GlobalSetting::OtherGameURL); }

}  // namespace

void PopupExitGame::Build() {
  Window("exit_title", {.width = 560, .ribbon = kit::Ribbon::Lilac})
      .Column({
          kit::Vignette("services_night",
                        {kit::Figure("cat04_04", {-120, 14}, 1.2f), kit::Figure("cat01_04", {-15, 10}, 1.3f),
                         kit::Figure("icon_sleep", {62, 118}, 0.7f)}),
          kit::Label("exit_content"),
          kit::Row({
              kit::Button("exit_quit", kit::Quiet).Named("buttonPositive").OnClick(this, Loop::Quit),
              kit::Button("exit_stay").Named("buttonNegative").OnClick(this, &Popup::OnClickClose),
          }),
          kit::IconButton("icon_gift", "exit_other_game", kit::Sky)
              .Named("buttonCrossPromotion")
              .OnClick(this, OnClickCrossPromotion),
      });
}
