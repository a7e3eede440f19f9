#include "services/windows/PopupExitGame.h"

#include "core/GameConfiguration.h"
#include "engine/platform/Links.h"
#include "ui/widgets/Vignette.h"

namespace {

void OnClickCrossPromotion() { Links::Open(GameConfiguration::GlobalSetting::OtherGameURL); }

}  // namespace

void PopupExitGame::Build() {
  Window("exit_title", {.width = 560, .ribbon = kit::Ribbon::Lilac})
      .Column({
          kit::Vignette("services_night",
                        {kit::Standing("cat04_04", -120, 14, 1.2f), kit::Standing("cat01_04", -15, 10, 1.3f),
                         kit::Standing("icon_sleep", 62, 118, 0.7f)}),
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
