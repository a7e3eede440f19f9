/*
 * Lays out a window without a close control whose one button calls Loop::Quit, so nothing here
 * waits for the connection to return.
 */
#include "server/windows/PopupNetworkError.h"

#include "ui/kit/Diorama.h"

void PopupNetworkError::Awake() {
  Window("network_error_title", {.width = 560, .ribbon = kit::Ribbon::Red, .closable = false})
      .Column({
          kit::Vignette("services_unplugged", {kit::Figure("cat01_00", {0, 16}, 1.35f)}),
          kit::Label("network_error_content"),
          kit::Button("network_error_quit").Named("buttonQuit").OnClick(this, Loop::Quit),
      });
}
