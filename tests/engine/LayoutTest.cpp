/*
 * Builds small view trees on a canvas and reads back where the layout has put their nodes. Show()
 * pins a tree to the top left corner, so the numbers that Place() returns can be worked out by
 * hand from sizes, spacing and padding. Most tests change a node and read a rect straight away,
 * without running a frame, so a rect has to be up to date whenever it is asked for.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"

using namespace engine;

namespace {

class Layouts : public testing::Test {
 protected:
  static View Box(const char* name, float width, float height) { return View().Named(name).Size(width, height); }
  void Show(View view) { view.At(anchor::kTopLeft).Into(canvas); }
  // "left,top widthxheight", from the top left of the screen.
  std::string Place(const char* name) {
    // The name must exist, as the result of Find is used unchecked. World y grows upwards, so the
    // distance from the top is the screen's max.y less that of the rect.
    const Rect rect = canvas.Find(name)->WorldRect();
    const Rect screen = Screen::CanvasRect();
    return fmt::format("{},{} {}x{}", std::lround(rect.min.x - screen.min.x), std::lround(screen.max.y - rect.max.y),
                       std::lround(rect.Size().x), std::lround(rect.Size().y));
  }

  Node& canvas = Scene::Load("Scene").AddChild<Canvas>("canvas", 0).node();
};

TEST_F(Layouts, AColumnTakesItsHeightFromItsActiveChildrenAndARowSharesItsSpareWidth) {
  // The column leaves the row 270 - 2 * 10 = 250. The icon takes 50, and the spare 200 is shared 1
  // to 3 as 50 and 150, so "b" starts at 10 + 50 + 50 = 110. The height is 10 + 30 + 5 + 40 + 10 =
  // 95: the badge has an anchor of its own and adds neither height nor spacing.
  const View row = View().Row({Box("icon", 50, 40), Box("a", 0, 20).Grow(1), Box("b", 0, 20).Grow(3)});
  Show(View()
           .Column({Box("head", 0, 30), row, Box("badge", 8, 8).At(anchor::kBottomRight)})
           .Spacing(5)
           .Padding(10)
           .Width(270)
           .Named("column"));
  EXPECT_EQ(Place("column"), "0,0 270x95");
  EXPECT_EQ(Place("head"), "10,10 250x30");
  EXPECT_EQ(Place("a"), "60,55 50x20");
  EXPECT_EQ(Place("b"), "110,55 150x20");

  // A hidden child gives up its spacing too: the height falls to 10 + 40 + 10 = 60, and the badge
  // in the bottom right corner moves to 270 - 8 = 262 and 60 - 8 = 52.
  canvas.Find("head")->SetActive(false);
  EXPECT_EQ(Place("icon"), "10,10 50x40");
  EXPECT_EQ(Place("badge"), "262,52 8x8");
}

TEST_F(Layouts, AGridRowIsAsHighAsItsHighestCell) {
  // Each cell is (210 - 10) / 2 = 100 wide. The first row is as high as "b", so "c" starts at 50 +
  // 10 = 60 and the grid ends at 60 + 20 = 80.
  Show(View().Grid(2, {Box("a", 0, 30), Box("b", 0, 50), Box("c", 0, 20)}).Spacing(10).Width(210).Named("grid"));
  EXPECT_EQ(Place("b"), "110,0 100x50");
  EXPECT_EQ(Place("c"), "0,60 100x20");
  EXPECT_EQ(Place("grid"), "0,0 210x80");
}

TEST_F(Layouts, ALongTextGrowsItsColumnOrShrinksInAFixedBoxUntilItOverflows) {
  Text* free = nullptr;
  Text* boxed = nullptr;
  const auto label = [] { return View().Add<Text>("Purr", Text::Style()); };
  // The first label has no size of its own, so the column sets its width and the text its height.
  // The second keeps its 200 by 30, so a longer text has to be set smaller there.
  Show(View().Column({label().Bind(free), label().Size(200, 30).Bind(boxed)}).Width(200));
  const float oneLine = free->node().Size().y;
  const std::string speech = "A cat may look at a king, and then go back to sleep on his chair until supper is served.";
  free->SetText(speech);
  boxed->SetText("A cat may look at us");
  EXPECT_GT(free->node().Size().y, 3 * oneLine);
  EXPECT_FALSE(free->Overflows());
  EXPECT_FALSE(boxed->Overflows());
  boxed->SetText(speech);
  EXPECT_TRUE(boxed->Overflows());
}

TEST_F(Layouts, TheLinesOfALabelKeepWithinItsBoxAtTheTopAndTheBottom) {
  Text* label = nullptr;
  Show(View().Add<Text>("Comes with the garden", Text::Style{.size = 19}).Size(120, 36).Bind(label));
  EXPECT_FALSE(label->Overflows());
  EXPECT_GT(label->ContentSize().x, 0);
  EXPECT_LE(label->ContentSize().y, 36) << "set at " << label->Fitting().fontSize;
  // A box five units lower must be reported as too small, so the shrinking stops at some size and
  // does not hide the overflow.
  label->node().SetSize({120, 31});
  EXPECT_TRUE(label->Overflows()) << "two lines set at " << label->Fitting().fontSize << " in 31";
}

// Only a layout moves a child's neighbours; elsewhere a change is kept to the child, or to a box of a fixed size.
TEST_F(Layouts, AChangeReachesAllThatItMovesAndNoFurther) {
  Text* count = nullptr;
  Text* word = nullptr;
  const auto label = [](const char* name) { return View().Add<Text>("7", Text::Style()).Named(name); };
  Show(View()
           .Column({Box("tabs", 0, 40), View().Row({label("count").Bind(count), Box("next", 10, 10)}),
                    View().Size(100, 30).Named("box").With({label("word").Bind(word)}),
                    View().Grow().Named("pages").With({Box("page", 0, 0).Fill()})})
           .Height(400)
           .Width(200));
  // Taken before the texts change, as the later checks compare with it.
  const std::string pages = Place("pages");
  const Rect next = canvas.Find("next")->WorldRect();
  count->SetText("1,234,567");
  // The left edge has passed the former right edge, so "next" has moved by more than its own width
  // of 10.
  EXPECT_GT(canvas.Find("next")->WorldRect().min.x, next.max.x);

  word->SetText("A longer word");
  // Shows that the word really was laid out anew. Its box stays at 100 by 30, so the pages below
  // must not move.
  EXPECT_GT(word->node().Size().x, count->node().Size().x / 2);
  EXPECT_EQ(Place("pages"), pages);

  const float height = canvas.Find("pages")->Size().y;
  // The column is fixed at 400, so the 40 of the hidden tabs goes to the growing pages, which
  // still begin right under the box and take their filling page along.
  canvas.Find("tabs")->SetActive(false);
  EXPECT_FLOAT_EQ(canvas.Find("pages")->Size().y, height + 40);
  EXPECT_FLOAT_EQ(canvas.Find("pages")->WorldRect().max.y, canvas.Find("box")->WorldRect().min.y);
  EXPECT_EQ(Place("page"), Place("pages"));

  // The layout is brought up to date while the node is inactive, and its size and anchor change
  // after that. Activating it must therefore cause a new layout, or it would not be in the corner.
  Node& late = canvas.Find("page")->AddChild("late");
  late.SetActive(false);
  Scene::UpdateLayout();
  View(late).Size(20, 20).At(anchor::kBottomRight);
  late.SetActive(true);
  EXPECT_EQ(late.WorldRect().max.x, canvas.Find("page")->WorldRect().max.x);
  EXPECT_EQ(late.WorldRect().min.y, canvas.Find("page")->WorldRect().min.y);
}

TEST_F(Layouts, TheSafeAreaFollowsTheScreenAtTheTopAndBottomOnly) {
  View().Fill().Add<SafeAreaRect>().Named("safe").Into(canvas);
  // On the 720 wide canvas a screen of 540 by 1200 is 1600 high: 60 go at the top, 1500 stay and
  // 40 go at the bottom. The left edge at 0 and the full width show that the insets at the sides
  // are ignored.
  Screen::Resize(540, 1200);
  Screen::SetUnsafeInsets({30, 90, 30, 60});
  Loop::Step();
  EXPECT_EQ(Place("safe"), "0,60 720x1500");
}

}  // namespace
