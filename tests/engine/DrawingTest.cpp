/*
 * Builds small scenes, draws them and checks either the pixels read back or which pictures and
 * labels are loaded by then. The first tests cover sorting, the camera, clips, fills and labels
 * through PixelAt, which draws a frame for each pixel asked for. The later ones cover the sheet
 * that pictures share and the way loading is spread over frames. The sheet, the hooks of Stage and
 * Gpu and LoadingShare are static, so a test that sets a hook or turns sharing on has to undo it
 * before it ends.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/CachedBitmap.h"
#include "engine/render/Gpu.h"
#include "engine/render/Sprite.h"
#include "engine/render/Stage.h"
#include "support/TemporaryFolder.h"

using namespace engine;

namespace {

constexpr uint32_t kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff, kBlack = 0;

// Fills a rectangle from a texture that it may share with others.
class Patch final : public Renderer {
 public:
  Patch(const Texture& texture, uint32_t rgb, Rect area) : texture_(texture), area_(area) { color = Color::Hex(rgb); }
  void Draw(Painter& painter, const Rect&) override { painter.Quad({&texture_, {{0, 0}, {1, 1}}}, area_, color); }

 private:
  const Texture& texture_;
  Rect area_;
};

// Draws into a window that is wider than the game, over a black floor.
class Drawing : public testing::Test {
 protected:
  void SetUp() override {
    Screen::Resize(400, 640);
    constexpr uint32_t kWhite = 0xffffffff;
    // Both pages are made before the first patch, because patches keep references to them and a
    // growing vector would move its elements.
    for (int page = 0; page < 2; ++page) pages.emplace_back(1, 1, &kWhite);
    AddPatch(scene, 0, kBlack, {}, 100).sorting = {Layer::Background};
  }
  // The patches draw from this test's pages, so its scene goes with them.
  void TearDown() override { scene.Destroy(); }

  Node& AddPatch(Node& parent, int page, uint32_t rgb, Vec2 position, float side) {
    return parent.AddChild("", position).Add<Patch>(pages[page], rgb, Rect::Around({}, {side, side})).node();
  }

  // Draws a new frame on each call, so a change made just before it shows. The point is measured
  // from the middle of the canvas with y upwards, and the mask drops the top byte so that the
  // result compares with the colours above.
  static uint32_t PixelAt(Vec2 canvasPoint) {
    Stage::Draw();
    const Bitmap frame = Gpu::ReadPixels();
    const Vec2 point = Screen::ToWindow(Screen::FromCanvas(canvasPoint));
    return frame.pixels.at(static_cast<int>(point.y) * frame.width + static_cast<int>(point.x)) & 0xffffff;
  }

  std::vector<Texture> pages;
  // Declared before the camera and the canvas, which are made as its children: members are
  // initialised in this order.
  Node& scene = Scene::Load("Scene");
  Camera& camera = scene.AddChild<Camera>("camera");
  Node& canvas = scene.AddChild<Canvas>("canvas", 0).node();
};

TEST_F(Drawing, TheWorldSortsByLayerOrderAndNearnessAndAGroupStaysTogether) {
  // Both patches cover the middle, and the one lower down counts as nearer and is drawn on top.
  Node& near = AddPatch(scene, 0, kRed, {0, -1}, 6);
  Node& far = AddPatch(scene, 1, kGreen, {0, 1}, 6);
  EXPECT_EQ(PixelAt({}), kRed) << "batching must not draw it with the floor, whose page it shares";

  // At a height of 1 - 3 = -2 it lies below near, which is at -1, so sorted by itself it comes out
  // in front.
  AddPatch(far, 0, kBlue, {0, -3}, 6);
  EXPECT_EQ(PixelAt({}), kBlue);
  // A sorting of its own makes far a group: its child now goes with it at height 1, behind near.
  far.sorting = Sorting();
  EXPECT_EQ(PixelAt({}), kRed);
  // The order outweighs the height, so the whole group comes forward.
  far.sorting = {Layer::Default, 1};
  EXPECT_EQ(PixelAt({}), kBlue);
  // The layer outweighs the order: FX wins over Default although -1 is less than 1.
  near.sorting = {Layer::FX, -1};
  EXPECT_EQ(PixelAt({}), kRed);
  AddPatch(canvas, 1, kGreen, {}, 50);
  EXPECT_EQ(PixelAt({}), kGreen);
}

TEST_F(Drawing, TheCameraMovesTheWorldAndTheBarsStayClear) {
  const uint32_t bar = PixelAt({380, 0});
  EXPECT_NE(bar, kBlack);
  AddPatch(scene, 0, kRed, {20, 3}, 2);
  // This puts the patch 20 - 13.25 = 6.75 units right of the middle and 3 above it. The mirrored
  // point below shows the floor, and the bar beside the game keeps its colour.
  camera.SetPosition({13.25f, 0});
  EXPECT_EQ(PixelAt({350, 160}), kRed);
  EXPECT_EQ(PixelAt({350, -160}), kBlack);
  EXPECT_EQ(PixelAt({380, 160}), bar);
}

TEST_F(Drawing, ClipsNestAndOpacityMultiplies) {
  // Inner spans x from 0 to 200 and outer from -100 to 100, so only 0 to 100 is left: -10 falls
  // outside inner, 110 outside outer. The turned patch is large enough to cover all of it, so
  // nothing but the clips can cut it.
  Node& inner = View().Size(200, 200).Offset({100, 0}).Clipped().node();
  Node& outer = View().Size(200, 200).Clipped().With({inner}).Into(canvas).node();
  AddPatch(inner, 0, kBlue, {}, 600).rotation = 30;
  EXPECT_EQ(PixelAt({50, 90}), kBlue);
  for (const Vec2 outside : {Vec2{-10, 0}, Vec2{110, 0}, Vec2{50, 110}}) EXPECT_EQ(PixelAt(outside), kBlack);

  // Half of a half leaves a quarter of the blue over the black floor: 255 / 4 is about 64.
  inner.alpha = outer.alpha = 0.5f;
  EXPECT_NEAR(PixelAt({50, 0}), 64, 1);
}

TEST_F(Drawing, AnImageFillsFromTheLeftFromTheBottomOrClockwise) {
  Image& image = View().Size(200, 200).Into(canvas).node().Add<Image>("ui_blank");
  image.color = Color::Hex(kRed);
  image.fillAmount = 0.5f;
  const std::pair<Image::Fill, std::string> cases[] = {
      {Image::Fill::Horizontal, "#.#."}, {Image::Fill::Vertical, "..##"}, {Image::Fill::Radial, ".#.#"}};
  for (const auto& [fill, expected] : cases) {
    image.fill = fill;
    std::string quarters;
    // Top left, top right, bottom left, bottom right. Half a radial fill is the right side, as it
    // runs clockwise from the top.
    for (const Vec2 point : {Vec2{-50, 50}, Vec2{50, 50}, Vec2{-50, -50}, Vec2{50, -50}}) {
      quarters += PixelAt(point) == kRed ? '#' : '.';
    }
    EXPECT_EQ(quarters, expected);
  }
}

TEST_F(Drawing, ALabelIsPrintedAgainWhenItChanges) {
  Text& label = canvas.AddChild<Text>("label", "█", Text::Style{.size = 120, .color = Color::Hex(kGreen)});
  EXPECT_EQ(PixelAt({}), kGreen);
  // The colour in the markup wins over the green of the style.
  label.SetText("<color=#0000ff>█</color>");
  EXPECT_EQ(PixelAt({}), kBlue);
  label.SetText("");
  EXPECT_EQ(PixelAt({}), kBlack);
}

TEST_F(Drawing, PicturesAndLabelsComeBackAfterOthersPushedThemOffTheSheet) {
  // Enough to bring the sheet into use.
  for (const Sprite dog : Sprite::AllWithPrefix("dog")) dog.Load();
  canvas.AddChild<Text>("label", "Miaow", Text::Style{.size = 120});
  View().Size(300, 300).Offset({0, 300}).Into(canvas).node().Add<Image>("cat01_00");
  Stage::Draw();
  const Bitmap before = Gpu::ReadPixels();

  // Ending a frame after each picture makes what was drawn above the oldest on the sheet, so it is
  // the first to give way.
  for (const Sprite skin : Sprite::AllWithPrefix("skin")) {
    skin.Load();
    CachedBitmap::EndFrame();
  }
  Stage::Draw();
  // From another place on the sheet, a pixel may be rounded the other way.
  const auto alike = [](int a, int b) { return std::abs((a >> 8 & 0xff) - (b >> 8 & 0xff)) <= 2; };
  // Only the green channel is compared, with a difference of up to 2 allowed.
  EXPECT_TRUE(std::ranges::equal(before.pixels, Gpu::ReadPixels().pixels, alike));
  EXPECT_LT(Gpu::PeakTextureBytes(), 100'000'000u);
}

TEST_F(Drawing, AFullSheetPushesOutWhatWasDrawnLongestAgo) {
  for (const Sprite dog : Sprite::AllWithPrefix("dog")) dog.Load();
  // Sixteen fill the sheet.
  const Bitmap quarter{990, 990, std::vector<uint32_t>(size_t{990} * 990)};
  CachedBitmap drawn;
  CachedBitmap forgotten;
  drawn.Load(quarter);
  forgotten.Load(quarter);
  std::vector<std::unique_ptr<CachedBitmap>> others;
  // Drawn is used in each frame before anything new is loaded, so it is never the oldest;
  // forgotten is not used again.
  for (int frame = 0; frame < 30; ++frame) {
    CachedBitmap::EndFrame();
    drawn.Use();
    others.push_back(std::make_unique<CachedBitmap>());
    others.back()->Load(quarter);
  }
  EXPECT_TRUE(drawn.Loaded());
  EXPECT_FALSE(forgotten.Loaded());
  // The oldest are gone, and all the newest are there.
  const auto firstKept = std::ranges::find_if(others, [](const auto& other) { return other->Loaded(); });
  // Sixteen places, less the one that drawn keeps, leave room for at most 15 of the 30.
  EXPECT_GT(firstKept - others.begin(), 10);
  EXPECT_TRUE(std::all_of(firstKept, others.end(), [](const auto& other) { return other->Loaded(); }));
}

size_t LoadedAmong(const std::vector<Sprite>& pictures) {
  return static_cast<size_t>(std::ranges::count_if(pictures, [](Sprite picture) { return picture.Loaded(); }));
}

TEST_F(Drawing, NewWorldPicturesTakeTurnsOverFramesButTheInterfaceIsWholeAndAPictureOfTheScreenShowsAll) {
  std::vector<const Node*> unfinished;
  Stage::onUnfinished = [&](const Node& node) { unfinished.push_back(&node); };
  LoadingShare::Share(true);
  // Each is larger than a frame's share.
  const std::vector<Sprite> backdrops = Sprite::AllWithPrefix("title_bg_");
  ASSERT_GT(backdrops.size(), 2u);
  for (const Sprite picture : backdrops) scene.AddChild("").Add<SpriteRenderer>(picture);
  // A frame loads one picture even if that alone exceeds its share, or a large picture would never
  // appear. The others are reported as unfinished, and the list is emptied for the next count.
  for (size_t frame = 1; frame <= backdrops.size(); ++frame) {
    Stage::Draw();
    EXPECT_EQ(LoadedAmong(backdrops), frame);
    EXPECT_EQ(unfinished.size(), backdrops.size() - frame);
    unfinished.clear();
  }

  const std::vector<Sprite> banners = Sprite::AllWithPrefix("event_banner_");
  for (const Sprite picture : banners) View().Size(100, 100).Into(canvas).node().Add<Image>(picture);
  const std::vector<Sprite> scenes = Sprite::AllWithPrefix("prologue_");
  for (const Sprite picture : scenes) scene.AddChild("").Add<SpriteRenderer>(picture);
  Stage::Draw();
  EXPECT_EQ(LoadedAmong(banners), banners.size());
  EXPECT_LT(LoadedAmong(scenes), scenes.size());
  EXPECT_EQ(unfinished.size(), scenes.size() - LoadedAmong(scenes)) << "all of them in the world";

  const TemporaryFolder folder;
  // The capture does not keep to the share, so no picture may be missing from the photo.
  Screen::Capture(folder.path() / "photo.png");
  EXPECT_EQ(LoadedAmong(scenes), scenes.size());
  LoadingShare::Share(false);
  Stage::onUnfinished = {};
}

TEST_F(Drawing, NewLabelsTakeTurnsWithPicturesAndKeepTheirOldPrintUntilANewOneHasItsTurn) {
  // In the world, where labels take turns.
  const auto show = [&](int count) {
    std::vector<Text*> labels;
    for (int i = 0; i < count; ++i) {
      // The number gives each label words of its own, so that none could do with the print of
      // another.
      const std::string words = "A label of its own, number " + std::to_string(i);
      Node& node = scene.AddChild("", {0, static_cast<float>(i) / 4});
      node.SetSize({360, 40});
      labels.push_back(&node.Add<Text>(words, Text::Style{.size = 30}));
    }
    return labels;
  };
  const auto printed = [](const std::vector<Text*>& labels) {
    return std::ranges::count_if(labels, [](const Text* label) { return label->Printed(); });
  };
  LoadingShare::Share(true);
  const std::vector<Text*> labels = show(40);
  Stage::Draw();
  const auto first = printed(labels);
  EXPECT_GT(first, 0);
  EXPECT_LT(first, 40) << "forty long labels are more than a frame's share";
  // The limit on frames turns a label that never gets its turn into a failure instead of an
  // endless loop.
  for (int frame = 0; frame < 40 && printed(labels) < 40; ++frame) Stage::Draw();
  EXPECT_EQ(printed(labels), 40);

  // Relettered, they take their turns again, and each shows its old words until then; so does a label after them that
  // changes colour meanwhile.
  Text& late = *show(1).front();
  Stage::Draw();
  ASSERT_TRUE(late.Printed());
  for (Text* label : labels) label->SetText(label->text() + "!");
  late.color = Color::Hex(0x336699);
  // Six indices make one quad. A label that drew nothing while it waits would bring the count
  // below 1 + 40 + 1 = 42.
  size_t quads = 0;
  Gpu::onDraw = [&](const Texture&, std::span<const Vertex>, std::span<const int> indices) {
    quads += indices.size() / 6;
  };
  Stage::Draw();
  Gpu::onDraw = {};
  EXPECT_LT(printed(labels), 40);
  // The floor, every label, and the late one.
  EXPECT_EQ(quads, 1 + labels.size() + 1);

  const TemporaryFolder folder;
  Screen::Capture(folder.path() / "photo.png");
  EXPECT_EQ(printed(labels), 40);
  LoadingShare::Share(false);
}

// Takes that much of the processor in each frame.
class Busy final : public Component {
 public:
  double ms = 0;

  void Update() override {
    // Measures processor time of this thread rather than time on the clock, so that time given to
    // other programs does not count as work.
    for (const double until = Clock::ThreadCpuMs() + ms; Clock::ThreadCpuMs() < until;) {
    }
  }
};

TEST_F(Drawing, AHiddenWindowIsReadiedInTheTimeThatFramesLeaveAndOpensWithNothingNew) {
  Node& window = View().Fill().Hidden().Into(canvas).node();
  const std::vector<Sprite> covers = Sprite::AllWithPrefix("gacha_cover_");
  ASSERT_GT(covers.size(), 2u);
  for (const Sprite picture : covers) View().Size(100, 100).Into(window).node().Add<Image>(picture);
  Text& label = View().Size(200, 40).Into(window).node().Add<Text>("Ready", Text::Style{.size = 30});
  View().Size(100, 100).Into(window).node().Add<Image>("title_logo");
  View().Size(100, 100).Hidden().Into(window).node().Add<Image>("cat01_00");
  window.LayOutAhead();
  Busy& busy = scene.Add<Busy>();
  Stage::ReadyAhead(&window);
  Loop::Step(Time::kFixedStep, Stage::Draw);
  EXPECT_FALSE(Stage::ReadiedAhead()) << "only while the frames share their loading";
  LoadingShare::Share(true);
  Loop::Step(Time::kFixedStep);
  Loop::Step(Time::kFixedStep);
  EXPECT_EQ(LoadedAmong(covers), 0u) << "frames that are not drawn have no time to spare";

  // Frames that take all of their time leave none, but a slow machine still readies, one thing a frame at most.
  busy.ms = 2 * LoadingShare::kFrameBudgetMs;
  std::vector<size_t> loaded;
  for (int frame = 0; frame < 150; ++frame) {
    Loop::Step(Time::kFixedStep, Stage::Draw);
    EXPECT_FALSE(Stage::ReadiedAhead());
    loaded.push_back(LoadedAmong(covers) + (label.Printed() ? 1 : 0));
  }
  EXPECT_EQ(loaded[0], 0u) << "a frame that took all of its time leaves nothing";
  EXPECT_GT(loaded.back(), 0u);
  EXPECT_LT(loaded.back(), covers.size());
  // The count takes in the covers and the label together, so a picture and a label readied in the
  // same frame would show as a step of 2.
  for (size_t frame = 1; frame < loaded.size(); ++frame) EXPECT_LE(loaded[frame], loaded[frame - 1] + 1);

  busy.ms = 0;
  size_t frames = 0;
  // With time to spare again the rest must be ready within four frames for each cover; the limit
  // also ends the loop if it never is.
  for (bool ready = false; !ready && frames < 4 * covers.size(); ++frames) {
    Loop::Step(Time::kFixedStep, Stage::Draw);
    ready = Stage::ReadiedAhead();
  }
  EXPECT_EQ(LoadedAmong(covers), covers.size());
  EXPECT_TRUE(label.Printed());
  EXPECT_FALSE(Sprite("title_logo").Loaded()) << "too large to ready, it is left for the frame that shows it";
  EXPECT_FALSE(Sprite("cat01_00").Loaded()) << "a hidden page is not shown when the window opens";

  window.SetActive(true);
  int unfinished = 0;
  // Set only for the draw that opens the window, which must leave nothing for later although it
  // still has the logo to load.
  Stage::onUnfinished = [&](const Node&) { ++unfinished; };
  Stage::Draw();
  Stage::onUnfinished = {};
  EXPECT_EQ(unfinished, 0);
  EXPECT_TRUE(Sprite("title_logo").Loaded());
  // Stage was given a pointer to this window, so it is taken back before TearDown destroys the
  // scene.
  Stage::ReadyAhead(nullptr);
  LoadingShare::Share(false);
}

TEST_F(Drawing, WhatIsFetchedAheadMayBeEmptyHiddenUnloadedOrGone) {
  const auto add = [&](Sprite sprite) -> Node& { return scene.AddChild("").Add<SpriteRenderer>(sprite).node(); };
  for (const Sprite dog : Sprite::AllWithPrefix("dog")) add(dog);
  // A renderer with no picture at all, followed by one that is hidden, one that stays and one that
  // is destroyed between the two draws.
  add({});
  add("cat01_00").visible = false;
  add("cat01_01");
  Node& gone = add("cat01_02");
  for (int i = 0; i < 8; ++i) AddPatch(canvas, i % 2, kGreen, {}, 10);
  Stage::Draw();

  gone.Destroy();
  Loop::Step();
  // Pushes the pictures of the first draw off the sheet, so that the second one meets nodes whose
  // pictures are no longer loaded.
  for (const Sprite skin : Sprite::AllWithPrefix("skin")) {
    skin.Load();
    CachedBitmap::EndFrame();
  }
  Stage::Draw();
  const TemporaryFolder folder;
  Screen::Capture(folder.path() / "photo.png");
  // The contents are not compared: the test is that both draws and the capture get through and a
  // photo is written.
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "photo.png"));
}

}  // namespace
