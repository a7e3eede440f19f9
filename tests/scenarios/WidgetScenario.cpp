/*
 * Checks two small widgets on the effects layer of the running game: the texts of an item card,
 * and the timing of an image sequence and of a pooled effect that removes itself.
 */
#include "support/Scenario.h"
#include "ui/hud/GameUIManager.h"
#include "ui/kit/Theme.h"
#include "ui/widgets/AutoDespawn.h"
#include "ui/widgets/ImageSequence.h"
#include "ui/widgets/ItemSlot.h"

namespace {

class WidgetScenario : public Scenario {
 protected:
  void SetUp() override { StartPlaying(SavedGame::Rich); }
};

TEST_F(WidgetScenario, AnItemCardShowsTheAmountHeldOrThePriceAndItsMove) {
  auto& slot = Hud().FXRoot->AddChild<ItemSlot>("slot");
  Player().AddItem(3, 1200);
  slot.ID = 3;
  slot.prefix = "x";
  slot.UpdateView();
  EXPECT_EQ(slot.Amount().text(), "x1,200");

  ItemSlot::hideDiff = false;
  slot.isDisplaySlot = true;
  slot.SetDisplay(80, false);
  EXPECT_EQ(slot.priceDiff->text(), "0");
  // The price falls from 100 to 80, which gives -20; the call before, with false, left the
  // difference at 0.
  slot.priceBefore = 100;
  slot.SetDisplay(80, true);
  EXPECT_EQ(slot.Amount().text(), "x80");
  EXPECT_EQ(slot.priceDiff->text(), "-20");
  EXPECT_EQ(slot.priceDiff->color, theme::kBad);

  slot.ID = 0;
  slot.UpdateView();
  EXPECT_FALSE(slot.node().ActiveSelf());
}

TEST_F(WidgetScenario, FramesLoopAndAReusedEffectGetsItsWholeTime) {
  auto& image = Hud().FXRoot->AddChild<Image>("frames");
  image.node().Add<ImageSequence>(std::vector<Sprite>{"icon_heart", "icon_foot"});
  EXPECT_EQ(image.sprite(), Sprite("icon_foot"));
  const auto spawn = [] { return Spawned(CorePool().Spawn<AutoDespawn>("effect", *Hud().FXRoot, {})); };
  const auto first = spawn();
  Wait(0.7);
  EXPECT_EQ(image.sprite(), Sprite("icon_heart"));

  // The first effect is cut short at 0.7 seconds. Were its time carried over, the second would
  // vanish about 2.3 seconds after its spawn; it must last beyond 2.8 and be gone by 3.1.
  CorePool().Despawn(first->node());
  const auto second = spawn();
  Wait(2.8);
  EXPECT_TRUE(second);
  Wait(0.3);
  EXPECT_FALSE(second);
}

}  // namespace
