/*
 * Runs the debug panel and its named actions against a live game. The panel tests press F1 and
 * tap, while the others call actions by name through the driver. Together they check that the
 * panel needs its option, that the actions survive a nearly empty player, that a reset clears the
 * device but not the server's save, and that the display mode can be entered and left.
 */
#include "core/GameMain.h"
#include "data/spec/SpecDataManager.h"
#include "debug/DebugOptions.h"
#include "debug/DisplayWorld.h"
#include "support/Scenario.h"
#include "world/props/PropController.h"

namespace {

class DebugScenario : public Scenario {
 protected:
  // F1 toggles: the first press opens the panel and the next one closes it.
  void PressF1() {
    Input::PressKey(Key::F1);
    Wait(0.1);
  }
};

TEST_F(DebugScenario, WithoutTheOptionThereIsNoPanel) {
  StartPlaying(SavedGame::Undisturbed);
  PressF1();
  EXPECT_FALSE(Shown("DebugPanel/panel"));
}

TEST_F(DebugScenario, ThePanelRunsActionsAndAllToolsAddsEachToolOnce) {
  // Set before the game starts, since the options are handed to the new game.
  options.game.debug = true;
  StartPlaying(SavedGame::Undisturbed);
  PressF1();
  Tap("AllTools");
  Tap("AllTools");
  // One row of the tool data is not given out, hence the minus one. The second tap must not add
  // duplicates.
  EXPECT_EQ(Player().ToolCount(), std::ssize(SpecDataManager::GetToolSpecDatas()) - 1);
  Tap("ClamCheat");
  EXPECT_EQ(Player().Clam(), 10'000);
  PressF1();
  EXPECT_FALSE(Shown("DebugPanel/panel"));
}

// They skip the game's conditions, so they meet a player who owns next to nothing, and each other.
TEST_F(DebugScenario, EveryActionRunsOnANewPlayer) {
  StartPlaying();
  // A fixed number: adding or removing an action means changing it here.
  EXPECT_EQ(DebugOptions::All().size(), 51);
  for (const DebugOptions::Action& action : DebugOptions::All()) {
    // Reset makes the main loop quit, which would end the run before the remaining actions.
    if (action.name == "Reset") continue;
    // The comma keeps the second of play inside the check, so an action that fails only in a later
    // frame is caught too.
    EXPECT_NO_THROW((driver().Debug(action.name), Wait(1))) << action.name;
  }
  EXPECT_THROW(driver().Debug("Nothing"), std::runtime_error);
}

TEST_F(DebugScenario, ResetForgetsTheDeviceButNotTheServersCopy) {
  Earlier([&] {
    StartPlaying(SavedGame::Rich);
    driver().Debug("Save");
    Wait(1);
    // A save that is still waiting must not bring the player back.
    for (int i = 0; i < 3; ++i) GameMain::Save();
    driver().Debug("Reset");
    EXPECT_TRUE(Loop::Quitting());
  });
  // Checked before the second start can write a new save. The jewels found afterwards must
  // therefore come from the server's copy.
  options.prepare = [] { EXPECT_FALSE(Preferences::HasKey("playerdata")); };
  Start();
  driver().PassTitle();
  EXPECT_EQ(Player().Jewel(), 50'000);
}

TEST_F(DebugScenario, TheDisplayModeShowsTheSampleAndFollowsTheSwipes) {
  StartPlaying(SavedGame::Undisturbed);
  // Kept from before, because the display mode puts another camera in the main one's place.
  // Showing it twice must still be undone by one hide.
  Node& ownCamera = *GameMain::Instance().mainCamera;
  driver().Debug("AShowDisplayMode");
  driver().Debug("AShowDisplayMode");
  for (const PropModel* prop : Scene::Find("Display")->GetAll<PropModel>()) {
    EXPECT_TRUE(prop->node().ActiveSelf() && prop->spriteRenderer->sprite) << prop->id;
  }
  EXPECT_FALSE(GameMain::Instance().propController->Prop("4").node().ActiveSelf());
  EXPECT_FALSE(Shown("buttonSettings"));

  Swipe({100, 500}, {450, 500});
  Wait(2);
  EXPECT_LT(ownCamera.WorldPosition().x, -10);
  EXPECT_FALSE(Shown("PlacesCanvas/garden"));
  // The display camera copies the game camera's movement at a fixed offset, so the swipe has to
  // move both.
  EXPECT_NEAR(Camera::Main()->Position().x, ownCamera.WorldPosition().x + DisplayWorld::kOffset.x, 0.01);

  driver().Debug("AHideDisplayMode");
  EXPECT_EQ(&Camera::Main()->node(), &ownCamera);
  EXPECT_EQ(Scene::Find("Display"), nullptr);
  EXPECT_TRUE(Shown("buttonSettings") && Shown("PlacesCanvas/garden"));
}

}  // namespace
