/*
 * Puts together views for the stages from sprites, labels and particle settings, and leaves
 * binding them to the caller. Bands and tiles share Across, which turns a top and a bottom edge
 * into a size and an offset. Clouds move by themselves through Drift, whereas words from Shout
 * stay hidden until Flash is called on their node.
 */
#include "minigames/Stagecraft.h"

namespace stage {
namespace {

constexpr Color kSkyBlue = Color::Hex(0xcdecf8);

// Carries a cloud across the screen, again and again.
class Drift final : public Component {
  void Update() override {
    constexpr float kSpeed = 9;
    constexpr float kOutOfSight = 480;
    float& x = node().position.x;
    // Speed grows with scale, so small clouds seem further away: at 1.1 a cloud moves 9.9 units a
    // second, at 0.7 only 6.3.
    x += kSpeed * node().scale.x * Time::Delta();
    if (x > kOutOfSight) x = -kOutOfSight;
  }
};

// Edges of 240 and 120 give a strip 120 high with its middle at 180. The top has to be the larger,
// or the height turns negative.
View Across(View view, float top, float bottom) {
  return view.Size(Screen::kCanvasWidth, top - bottom).Offset({0, (top + bottom) / 2});
}

View Cloud(Vec2 place, float scale) { return Prop("stage_cloud", place, scale).Add<Drift>(); }

}  // namespace

View Prop(Sprite sprite, Vec2 place, float scale) {
  return View().Add<SpriteRenderer>(sprite).Offset(place).Scaled(scale);
}
View Band(Color color, float top, float bottom) { return Across(View().Background("ui_blank", color), top, bottom); }

View Tiles(Sprite tile, float top, float bottom) {
  const View strip = kit::Picture(tile);
  strip.node().Get<Image>()->mode = DrawMode::Tiled;
  return Across(strip, top, bottom);
}

View Sky() {
  return View().With({Band(kSkyBlue, kEdge, -kEdge), Cloud({-220, 720}, 1.1f), Cloud({170, 640}, 0.7f),
                      Cloud({230, 400}, 1), Cloud({-250, 270}, 0.75f)});
}

View Plate(const Views& children) {
  return kit::Column(children).Background("ui_outlined", theme::kCream).Spacing(2).Padding({16, 10});
}

View Shout(float size, Color color) {
  return kit::Label({}, theme::OneLine(theme::Colored(theme::Sized(theme::kOutlined, size), color))).Hidden();
}

void Flash(Node& node) {
  constexpr float kPop = 0.1f;
  node.SetActive(true);
  tween::PopIn(node, kPop);
  // The node starts to shrink after one second and is switched off a tenth later. The callback
  // holds a reference, so the node has to outlive the tween.
  tween::Scale(node, 0, kPop).SetEase(Ease::InBack).SetDelay(1).OnComplete([&node] { node.SetActive(false); });
}

// With playOnEnable off, showing the node emits nothing; each burst needs a call to Play.
View Sparkles() {
  return View().Add<ParticleSystem>(ParticleSystem::Settings{.sprites = {"fx_sparkle"},
                                                             .colors = {theme::kYellow, theme::kWhite, theme::kPink},
                                                             .burst = 14,
                                                             .seconds = {0.5f, 0.8f},
                                                             .speed = {160, 380},
                                                             .scale = {0.8f, 1.6f},
                                                             .drag = 3,
                                                             .endScale = 0.3f,
                                                             .playOnEnable = false});
}

View Confetti() {
  // The pieces shoot up in a fan from 40 to 140 degrees, slow down through drag and fall by
  // gravity.
  return View().Add<ParticleSystem>(
      ParticleSystem::Settings{.sprites = {"fx_confetti"},
                               .colors = {theme::kYellow, theme::kCoral, theme::kMint, theme::kSky, theme::kLilac},
                               .burst = 60,
                               .area = {300, 20},
                               .seconds = {1.2f, 2},
                               .speed = {400, 900},
                               .degrees = {40, 140},
                               .scale = {0.9f, 1.5f},
                               .spin = {-360, 360},
                               .gravity = {0, -900},
                               .drag = 1.5f});
}

}  // namespace stage
