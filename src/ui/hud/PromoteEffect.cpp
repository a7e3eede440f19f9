/*
 * Awake builds the picture once, and OnEnable rewinds it and starts the tweens anew, so that one
 * pooled node can play many times.
 */
#include "ui/hud/PromoteEffect.h"

#include "core/ResourceManager.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float kCatRise = 75;

}  // namespace

void PromoteEffect::Awake() { kit::Picture(ResourceManager::GetDefaultCatSprite(1)[0]).Bind(image).Into(node()); }

void PromoteEffect::OnEnable() {
  Node& picture = image->node();
  picture.position = {};
  picture.alpha = 1;
  tween::PopIn(picture);
  tween::Fade(picture, 0, 0.5f).SetDelay(0.2f).SetEase(Ease::Linear);
  // The fade ends at 0.2 + 0.5 = 0.7 s, so the picture is already clear when the rise despawns it
  // at 0.8 s.
  tween::MoveLocalY(picture, kCatRise, 0.8f).SetEase(Ease::Linear).OnComplete([this] { CorePool().Despawn(node()); });
}
