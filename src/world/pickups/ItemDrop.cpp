#include "world/pickups/ItemDrop.h"

#include "core/GameMain.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/util/TweenEx.h"
#include "data/PlayerDataManager.h"
#include "ui/widgets/SpriteButton.h"
#include "world/pickups/ItemGetEffect.h"

namespace {

constexpr float kPictureScale = 0.65f;
constexpr Rect kTapArea = Rect::Around({}, {1.5f, 1.5f});
// How much farther the second, small hop carries it.
constexpr float kBounce = 1.1f;
// Any farther above its plant, it would come to lie behind the menu buttons.
constexpr float kHighestLeap = 1.1f;

}  // namespace

ItemDrop& ItemDrop::Drop(int id, Vec2 position, int amount) {
  auto& drop = CorePool().Spawn<ItemDrop>("ItemDrop", *GameMain::Instance().fxRoot, position);
  drop.amount = amount;
  drop.InitSpawn(id);
  return drop;
}

void ItemDrop::Awake() {
  spriteRenderer = &node().AddChild<SpriteRenderer>("picture");
  spriteRenderer->node().SetScale(kPictureScale);
  node().Add<BoxCollider>(kTapArea, 3);
  node().Add<SpriteButton>().OnClick = [this] { OnClick(); };
}

void ItemDrop::InitSpawn(int index) {
  pressed = false;
  id = index;
  spriteRenderer->sprite = ResourceManager::GetItemSprite(id);
  // It stays in front: among the pots, it could otherwise come to lie behind a plant.
  node().sorting = {Layer::Default, 1};

  const Vec2 start = Position();
  const Vec2 direction = Random::InsideUnitCircle().Normalized();
  Vec2 leap = direction * Random::Range(1.2f, 2.f);
  if (leap.y > kHighestLeap) leap.y = -leap.y;
  tween::PopIn(node(), 0.12f);
  tween::Sequence(node())
      .Append(tween::Jump(node(), start + leap, Random::Range(1.25f, 1.7f), 1, Random::Range(1.f, 1.21f)))
      .Append(tween::Jump(node(), start + leap * kBounce, Random::Range(0.25f, 0.26f), 1, Random::Range(0.5f, 0.6f)));
}

void ItemDrop::OnClick() {
  if (pressed) return;
  SoundManager::PlaySFX("ui_get_currency");
  OnInteract();
}

void ItemDrop::OnInteract() {
  if (std::exchange(pressed, true)) return;
  tween::Kill(node());
  Player().AddItem(id, amount);
  TweenEx::Pulse(node(), node(), 1.2f).OnComplete([this] {
    ItemGetEffect::Fly(spriteRenderer->sprite, Position());
    CorePool().Despawn(node());
  });
}
