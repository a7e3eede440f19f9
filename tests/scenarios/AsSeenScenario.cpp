#include "engine/render/LoadingShare.h"
#include "engine/render/Stage.h"
#include "support/Scenario.h"
#include "support/TemporaryFolder.h"

namespace {

// Drawn in every frame as in play, where new pictures in the world take turns over frames.
class AsSeenScenario : public Scenario {
 protected:
  void TearDown() override { Stage::onUnfinished = {}; }

  // Names what the interface leaves for a later frame from now on.
  void WatchTheInterface() {
    Stage::onUnfinished = [this](const Node& node) {
      if (node.OnCanvas()) unfinished.push_back(node.name);
    };
  }

  std::vector<std::string> unfinished;
};

TEST_F(AsSeenScenario, AWindowAndAMiniGameStageAreWholeInEveryFrameOfTheirFirstOpening) {
  StartPlaying(SavedGame::Furnished);
  const TemporaryFolder folder;
  driver().ShotAsSeen(folder.path() / "hall.png");
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "hall.png"));
  Until([] { return LoadingShare::Sharing(); });
  WatchTheInterface();

  Tap("buttonShop");
  Wait(0.5);
  driver().ShotAsSeen(folder.path() / "shop.png");
  Back();
  Tap("buttonLeft");
  Wait(1);
  Tap("prop_21");
  Tap("buttonPlay");
  Until("exitButton");
  EXPECT_EQ(unfinished, std::vector<std::string>{});
}

}  // namespace
