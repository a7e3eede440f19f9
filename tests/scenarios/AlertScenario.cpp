/*
 * Checks that the alert line stays clear of what the player needs to see or press: badges, dogs
 * and the controls of open windows. The rectangles are compared on the canvas, so pictures in the
 * world are first projected through the camera. The last test checks that an event in the house
 * raises no alert while a mini game is open.
 */
#include <set>

#include "cats/Customer.h"
#include "core/GameMain.h"
#include "core/Localization.h"
#include "minigames/MiniGamePanel.h"
#include "support/Scenario.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/NotificationView.h"
#include "world/characters/DogEntity.h"

namespace {

// Of a character's picture.
constexpr float kNoticeable = 0.2f;

class AlertScenario : public Scenario {
 protected:
  static Rect Line() { return Scene::Root().Find("alertRoot")->WorldRect(); }
  static bool LineShown() {
    const Node* line = Scene::Root().Find("alertLine");
    // The line may be faded by its own alpha or by its parent's, so both have to be above zero for
    // it to be seen.
    return line->ActiveInHierarchy() && line->alpha * line->parent()->alpha > 0;
  }

  void Alert() {
    GameUIManager::ShowAlert(Localized("local_27"));
    Wait(0.2);
  }

  // What of the open window the player can press and the alert line covers.
  static std::vector<std::string> CoveredControls() {
    std::vector<std::string> covered;
    for (const Popup* window : PopupManager::Opened()) {
      for (const PointerTarget* control : window->node().GetAll<PointerTarget>()) {
        const Node& node = control->node();
        // A scroll view is left out because it takes drags over its full area; the controls within
        // it are checked on their own.
        if (node.ActiveInHierarchy() && !dynamic_cast<const ScrollView*>(control) &&
            node.WorldRect().Overlaps(Line())) {
          covered.push_back(node.Path());
        }
      }
    }
    return covered;
  }
};

TEST_F(AlertScenario, TheLineKeepsOffTheDogsAndTheBadgesOfTheHouse) {
  StartPlaying(SavedGame::Furnished);
  Wait(3);
  // Makes sure that a badge is up to be checked.
  NotificationView::Show("shop");
  Alert();
  for (const NotificationView* badge : Scene::Root().GetAll<NotificationView>()) {
    if (badge->notiIcon && badge->notiIcon->ActiveInHierarchy()) {
      EXPECT_FALSE(badge->notiIcon->WorldRect().Overlaps(Line())) << badge->node().Path();
    }
  }
  for (const DogEntity* dog : Scene::Root().GetAll<DogEntity>()) {
    const SpriteRenderer* picture = dog->spriteModel;
    // A dog without a visible picture has nothing to cover.
    if (!picture || !picture->ActiveAndEnabled() || !dog->node().ActiveInHierarchy()) continue;
    const Rect world = picture->node().WorldTransform().Bounds(picture->Bounds());
    const Rect figure{Camera::Main()->WorldToCanvas(world.min), Camera::Main()->WorldToCanvas(world.max)};
    const Rect covered = figure.Intersection(Line());
    if (covered.Empty()) continue;
    // Some overlap is allowed here, unlike with the badges, so long as it stays under a fifth of
    // the picture's area.
    EXPECT_LT(covered.Size().x * covered.Size().y, kNoticeable * figure.Size().x * figure.Size().y)
        << dog->node().Path();
  }
}

TEST_F(AlertScenario, TheLineCoversNoControlOfAnOpenWindow) {
  StartPlaying(SavedGame::Furnished, DateTime(2026, 12, 20, 12));
  for (const char* button : {"buttonSettings", "buttonSeasonalEvent"}) {
    // Tries both orders: an alert raised over the open window, and a window that opens while the
    // alert is already up.
    for (const bool alertFirst : {false, true}) {
      if (alertFirst) Alert();
      Tap(button);
      // In every frame of the opening, as the window grows.
      std::set<std::string> covered;
      // The condition never holds, so this lasts the full half second and serves to look at the
      // window on the way. Frames in which the line is hidden are not counted.
      driver().WaitFor(
          [&] {
            if (LineShown()) std::ranges::copy(CoveredControls(), std::inserter(covered, covered.end()));
            return false;
          },
          0.5);
      if (!alertFirst) Alert();
      // Looks once more at the window in its final size, which for the first order is the only
      // look with the alert up.
      std::ranges::copy(CoveredControls(), std::inserter(covered, covered.end()));
      EXPECT_THAT(covered, testing::IsEmpty()) << button << (alertFirst ? ", opened under the line" : "");
      Back();
      // The alert has to be gone before the next round, or a window meant to open without one
      // would open under it.
      Until([] { return Hud().Alert().empty(); }, 10);
    }
  }
}

TEST_F(AlertScenario, NewsOfTheHouseWaitsForNoMiniGame) {
  StartPlaying(SavedGame::Furnished);
  // The test takes the first of these customers below, so there has to be one before the mini game
  // starts.
  Until([] { return !GameMain::Instance().GetInClassCustomers().empty(); }, 30);
  Hud().StartMiniGame("shuffle");
  Wait(1);
  ASSERT_TRUE(MiniGamePanel::IsOpened);
  // Sends a customer out of the class behind the mini game, which must not put up an alert.
  GameMain::Instance().GetInClassCustomers().front()->ExitByCucumber();
  Wait(0.1);
  EXPECT_EQ(Hud().Alert(), "");
}

}  // namespace
