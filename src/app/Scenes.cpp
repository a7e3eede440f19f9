/*
 * Builds the two scenes of a run. LoadSplashScene hands LoadMainScene to the splash as a callback,
 * and that builds the main scene in a fixed order: the managers, the world, the interface, then
 * the launch. GameMain ties them together: it is created with the managers, and the later steps
 * store in it pointers to nodes and controllers that they add.
 */
#include "app/Scenes.h"

#include "app/PopupTemplates.h"
#include "core/GameConfiguration.h"
#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "core/SoundManager.h"
#include "core/title/FirstLoad.h"
#include "core/title/PopupAge.h"
#include "core/title/Splash.h"
#include "data/PlayerDataManager.h"
#include "data/spec/SpecDataManager.h"
#include "debug/DebugPanel.h"
#include "engine/text/Typesetter.h"
#include "guests/SpecialGuestController.h"
#include "progression/dialogue/DialogueModel.h"
#include "server/IRVManager.h"
#include "services/AdNetworkManager.h"
#include "staff/dogs/StaffController.h"
#include "staff/rats/EmployeeController.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/NotificationView.h"
#include "world/Scenery.h"
#include "world/WorldCamera.h"
#include "world/beach/ClamController.h"
#include "world/beach/Crab.h"
#include "world/beach/Restaurant.h"
#include "world/facilities/Facilities.h"
#include "world/props/PropController.h"
#include "world/trash/TrashController.h"

// A node named after the component that it carries.
#define ADD(parent, Class) (parent).AddChild<Class>(#Class)

namespace {

// Used for the two alerts that get a duration of their own, a notice from the player data and a
// failed write of the preferences; the plain alert keeps ShowAlert's default.
constexpr float kSaveWarningSeconds = 5;

// GameMain is returned because the steps that follow fill its fields.
GameMain& AddManagers(Node& scene) {
  ADD(scene, GameEventManager);
  ADD(scene, SpecDataManager);
  ADD(scene, PlayerDataManager);
  ADD(scene, IRVManager);
  ADD(scene, SoundManager);
  ADD(scene, AdNetworkManager);
  return ADD(scene, GameMain);
}

// A shade that follows the camera and covers the tallest screen.
Node& AddFade(Node& camera) {
  auto& shade = camera.AddChild<SpriteRenderer>("fadeSprite", "ui_blank");
  shade.mode = DrawMode::Stretched;
  // One unit wider than the world, and three times as high as the world is wide.
  shade.size = {Screen::kWorldWidth + 1, 3 * Screen::kWorldWidth};
  shade.color = theme::kDim;
  shade.node().sorting = Sorting{Layer::UI, -1};
  shade.SetActive(false);
  return shade.node();
}

void AddWorld(Node& world, GameMain& game) {
  // The camera comes first, since the shade below is made a child of its node.
  game.worldCamera = &ADD(world, WorldCamera);
  game.mainCamera = &game.worldCamera->node();
  game.fadeSprite = &AddFade(*game.mainCamera);
  game.customerEntityRoot = &world.AddChild("customerEntityRoot");
  game.fxRoot = &world.AddChild("fxRoot");
  game.fxTouchRoot = &world.AddChild("fxTouchRoot");

  ADD(world, Scenery);
  ADD(world, Restaurant);
  ADD(world, Crab);
  ADD(world, ClamController);
  game.propController = &ADD(world, PropController);
  // The facilities are given the prop controller, so it has to exist by now.
  AddFacilities(world, *game.propController);
  game.employeeController = &ADD(world, EmployeeController);
  game.trashController = &ADD(world, TrashController);
  game.staffController = &ADD(world, StaffController);
  game.specialGuestController = &ADD(world, SpecialGuestController);
}

void AddInterface(Node& scene, GameMain& game) {
  AddPopupTemplates(ADD(scene, PopupManager));
  // Before the display and its tutorial, so that a dialogue has closed when the step after it starts.
  ADD(scene, DialogueModel);
  // Each connection below takes the display as its first argument, so it is made before them.
  auto* hud = &ADD(scene, GameUIManager);
  game.firstLoad = &ADD(scene, FirstLoad);
  game.age = &ADD(scene, PopupAge);
  // The flag comes from --debug, which Application stores before the first scene is loaded.
  if (GameConfiguration::DebugMode) ADD(scene, DebugPanel);

  // The data and the engine know no interface, and reach it by signals.
  PlayerDataManager::OnAlert.Connect(hud, [](const std::string& text) { GameUIManager::ShowAlert(text); });
  PlayerDataManager::OnNotice.Connect(
      hud, [](const std::string& text) { GameUIManager::ShowAlert(text, kSaveWarningSeconds); });
  PlayerDataManager::OnShowBadge.Connect(hud, [](const std::string& key) { NotificationView::Show(key); });
  Preferences::OnWriteFailed.Connect(
      hud, [] { GameUIManager::ShowAlert(ToLocalizedString("save_failed"), kSaveWarningSeconds); });
}

void LoadMainScene() {
  Typesetter::WarmUp();
  Node& scene = Scene::Load("Main");
  GameMain& game = AddManagers(scene);
  AddWorld(scene.AddChild("World"), game);
  AddInterface(scene, game);
  // Comes last, once the steps above have set their fields of GameMain.
  game.Launch();
}

}  // namespace

void LoadSplashScene() { Scene::Load("Splash").AddChild<Splash>("Splash", LoadMainScene); }
