/*
 * Shows a card that grows into place, then hands over to the next scene and destroys its own node.
 */
#include "core/title/Splash.h"

#include "ui/kit/Kit.h"

namespace {

constexpr float kShowSeconds = 1.82f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void Splash::Awake() {
  node().Add<Canvas>(theme::order::kSplash);
  const View card = kit::Picture("splash_card").Named("card").CenteredAt(anchor::kCenter, {0, 30}).Scaled(0.85f);
  View(node()).With({View().Background("ui_blank", theme::kCream).Fill().Solid(), card});
  tween::Scale(card.node(), 1, 0.6f).SetEase(Ease::OutBack);
}

Routine Splash::HandOver() {
  co_await WaitSeconds(kShowSeconds);
  // Comes before the fade, so that the next scene is already requested while the card still covers
  // the screen.
  loadNextScene();
  co_await tween::Fade(node(), 0, kFadeSeconds).SetEase(Ease::Linear);
  node().Destroy();
}
