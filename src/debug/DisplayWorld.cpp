/*
 * Loads the sample player, sets up scenery, props and a camera under a node moved by kOffset, and
 * moves that camera along with the main one in each LateUpdate. BindedData is filled before the
 * props are made, because PropController is handed its address.
 */
#include "debug/DisplayWorld.h"

#include "core/GameMain.h"
#include "engine/base/Assets.h"
#include "ui/kit/Kit.h"
#include "world/Scenery.h"
#include "world/props/PropController.h"

namespace {

// The sample player's counters.
View DisplayUI(const PlayerData& sample) {
  const auto counter = [](Sprite icon, int64_t amount, std::string name) {
    return kit::Row({kit::Picture(icon, 44), kit::Words(N0(amount), theme::kNumber).Named(std::move(name))})
        .Background("ui_pill_outlined")
        .Height(56)
        .Padding({14, 0, 24, 0});
  };
  return kit::Row(
             {counter("icon_heart", sample.heart, "heartUI"), counter("icon_foot", sample.footPrint, "footPrintUI")})
      .At(anchor::kTopLeft, {22, -24});
}

}  // namespace

void DisplayWorld::Awake() {
  // Read throws when the file is missing, so the scene is not set up around an unfilled player.
  BindedData = FromJson<PlayerData>(Assets::Read("world/display_sample.json")).value();
  BindedData.Initialize();

  node().position = kOffset;
  node().AddChild<Scenery>("Scenery");
  node().AddChild<PropController>("propController", &BindedData).UpdateProps();
  displayCamera = &node().AddChild<Camera>("displayCamera").node();
  // Places the camera at once instead of waiting for the next LateUpdate. With the main camera at
  // (3, 1) it lands at (103, 1).
  LateUpdate();
  kit::CanvasIn(*node().parent(), "DisplayUI", theme::order::kHud).With({DisplayUI(BindedData)});
}

void DisplayWorld::LateUpdate() {
  displayCamera->SetWorldPosition(GameMain::Instance().mainCamera->WorldPosition() + kOffset);
}
