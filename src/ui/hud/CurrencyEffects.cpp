/*
 * Shows gains as pooled effects: an icon that flies to its counter, and a rising amount in the
 * world or on the interface. Each Show spawns an effect, fills it in and starts its motion, and
 * the effect despawns itself at the end. Both amount effects share FloatAway and differ in their
 * parent, their sorting and the units of their rise.
 */
#include "ui/hud/CurrencyEffects.h"

#include "core/GameMain.h"
#include "ui/hud/GameUIManager.h"
#include "ui/kit/Kit.h"

namespace {

// In world units.
constexpr float kRise = 0.5f;
constexpr Sorting kOverPickups{Layer::FX, 5};

View AmountLabel() { return kit::Label({}, theme::OneLine(theme::kOutlined)); }

View Sparkles() {
  return View().Add<ParticleSystem>(ParticleSystem::Settings{.sprites = {"fx_sparkle", "fx_sparkle", "fx_dot"},
                                                             .colors = {theme::kYellow, theme::kWhite, theme::kPink},
                                                             .burst = 12,
                                                             .seconds = {0.5f, 0.8f},
                                                             .speed = {280, 460},
                                                             .scale = {0.8f, 1.4f},
                                                             .spin = {-180, 180},
                                                             .drag = 4.5f,
                                                             .endScale = 0.3f});
}

// The move takes one second, and the fade fills its second half, so the text is gone just as the
// node returns to the pool. The plus sign is added unconditionally, so the amount should be a
// gain.
void FloatAway(Node& effect, Text& text, int64_t amount, float rise) {
  text.SetText("+" + N0(amount));
  // A reused effect ended its last showing at alpha 0 and would otherwise stay invisible.
  text.color.a = 1;
  tween::PopIn(effect);
  tween::Fade(text, 0, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
  tween::MoveLocalY(effect, effect.position.y + rise, 1).SetEase(Ease::Linear).OnComplete([&effect] {
    CorePool().Despawn(effect);
  });
}

}  // namespace

void CurrencyGetEffect::Show(CurrencyType type, Sprite sprite, Vec2 worldPosition) {
  // The flight needs a HUD to land on, a camera to convert the position and visible counters, so
  // the icon is skipped if one of them is missing.
  if (!GameUIManager::Exists() || !Camera::Main() || !Hud().CurrencyCanvas->Enabled()) return;
  auto& effect =
      CorePool().Spawn<CurrencyGetEffect>("FXCurrencyGet", *Hud().FXRoot, Camera::Main()->WorldToCanvas(worldPosition));
  effect.image->SetSprite(sprite);
  effect.StartRoutine(effect.Fly(type));
}

void CurrencyGetEffect::Awake() { kit::Picture().As(FIELD(image)).Into(node()); }

Routine CurrencyGetEffect::Fly(CurrencyType type) {
  co_await WaitSeconds(0.05);
  const GameUIManager::Arrival arrival = Hud().ArrivalOf(type);
  // The random time keeps icons that start together from landing all at once. With the short wait
  // above, a flight is over after 0.35 to 0.5 seconds.
  const float seconds = Random::Range(0.3f, 0.45f);
  // Not awaited, so the shrinking runs alongside the move and ends with it.
  tween::Scale(node(), 0.75f, seconds).SetEase(Ease::InBack);
  co_await tween::Move(node(), arrival.target->WorldPosition(), seconds).SetEase(Ease::InCirc);
  // A currency may have no pulse. Otherwise it is a member of the HUD, called once the icon has
  // landed.
  if (arrival.pulse) std::invoke(arrival.pulse, Hud());
  CorePool().Despawn(node());
}

CurrencyTextEffect& CurrencyTextEffect::Show(int64_t amount, Vec2 worldPosition) {
  auto& effect = CorePool().Spawn<CurrencyTextEffect>("FXCurrencyAmount", *GameMain::Instance().fxRoot, worldPosition);
  FloatAway(effect.node(), *effect.text, amount, kRise);
  return effect;
}

void CurrencyTextEffect::Awake() {
  node().sorting = kOverPickups;
  Sparkles().Offset({0, -kRise}).Into(node());
  kit::InWorld(node(), {}, AmountLabel().As(FIELD(text)), kOverPickups);
}

CurrencyTextUIEffect& CurrencyTextUIEffect::Show(int64_t amount, Vec2 canvasPosition) {
  auto& effect = CorePool().Spawn<CurrencyTextUIEffect>("UIFXCurrencyAmount", *Hud().FXRoot, canvasPosition);
  // kRise is in world units, and dividing by kArtUnit converts it for the canvas, where this
  // effect moves.
  FloatAway(effect.node(), *effect.text, amount, kRise / Screen::kArtUnit);
  return effect;
}

// It rises towards the counter from below, and a long amount grows away from the screen's edge.
void CurrencyTextUIEffect::Awake() {
  AmountLabel().As(FIELD(text)).Pivot(anchor::kLeft).Offset({30, -66}).Into(node());
}
