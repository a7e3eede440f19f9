/*
 * Flies a pooled copy of an item's sprite from a world position, converted to canvas coordinates,
 * to the Backpack's target, then notifies the HUD and despawns the copy.
 */
#include "world/pickups/ItemGetEffect.h"

#include "ui/hud/GameUIManager.h"
#include "ui/kit/Kit.h"

void ItemGetEffect::Fly(Sprite item, Vec2 worldPosition) {
  // Without a main camera there is no flight, and OnGetItem is not called either.
  if (!Camera::Main()) return;
  auto& effect =
      CorePool().Spawn<ItemGetEffect>("FXItemGet", *Hud().FXRoot, Camera::Main()->WorldToCanvas(worldPosition));
  effect.image->SetSprite(item);
  Node& copy = effect.node();
  const float seconds = Random::Range(0.4f, 1.f);
  tween::Sequence(copy)
      .AppendInterval(0.05f)
      .Append(tween::Move(copy, Hud().backpackUITarget->WorldPosition(), seconds).SetEase(Ease::OutCirc))
      .Join(tween::Scale(copy, 0.6f, seconds))
      .OnComplete([&copy] {
        Hud().OnGetItem();
        CorePool().Despawn(copy);
      });
}

void ItemGetEffect::Awake() { kit::Picture().As(FIELD(image)).Into(node()); }
