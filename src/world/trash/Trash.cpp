/*
 * Runs a piece of litter from its appearance to its return to the pool. Litter registers it in the
 * controller's shared list and in the player's count, and Despawn undoes both. In between, either
 * OnInteract drops a heart pickup or ExecuteRemove pays directly; the pressed flag lets just one
 * of them run, once.
 */
#include "world/trash/Trash.h"

#include "core/SoundManager.h"
#include "core/util/TweenEx.h"
#include "core/util/Utils.h"
#include "data/PlayerDataManager.h"
#include "ui/hud/CurrencyEffects.h"
#include "ui/widgets/SpriteButton.h"
#include "world/pickups/DroppedCurrency.h"
#include "world/trash/TrashController.h"

namespace {

constexpr int kPictures = 5;
constexpr Rect kTapArea = Rect::Around({0, 0.3f}, {1.4f, 1.4f});

Tween Squash(Node& node, Vec2 scale, float seconds) { return tween::Scale(node, scale, seconds).SetEase(Ease::Linear); }

}  // namespace

int64_t Trash::ExpectedReward() { return Utils::GetExpectedReward("TRASH"); }

void Trash::Awake() {
  node().sorting = Sorting{};
  spriteRenderer = &node().AddChild<SpriteRenderer>("picture");
  node().Add<BoxCollider>(kTapArea, 1);
  node().Add<SpriteButton>().OnClick = [this] { OnInteract(); };
}

// Works as the initializer for each use and resets what the last one left, such as pressed and the
// picture's scale and alpha. Only the bound's address is kept, so the bound must outlive the
// litter.
void Trash::Litter(const EntityBound& bound) {
  CurrentEntityBound = &bound;
  pressed = false;
  TrashController::trashesOnField.push_back(this);
  Player().AddSpawnedTrashCount();

  // The pictures are numbered from 1, so a drawn 0 gives "trash_1".
  spriteRenderer->sprite = fmt::format("trash_{}", Random::Range(0, kPictures) + 1);
  Node& picture = spriteRenderer->node();
  picture.SetScale(0);
  picture.alpha = 0;
  tween::Fade(picture, 1, 1).SetEase(Ease::Linear);
  tween::Sequence(picture)
      .Append(Squash(picture, {0.95f, 1.05f}, 0.05f))
      .Append(Squash(picture, {1.05f, 0.95f}, 0.05f))
      .Append(Squash(picture, {1, 1}, 0.05f));
}

void Trash::OnInteract() {
  // The exchange sets the flag and tests its old value in one step, so a second tap during the
  // squash does nothing.
  if (std::exchange(pressed, true)) return;
  GamePlay().AddCumulativeCleaningAmount(1);
  Node& picture = spriteRenderer->node();
  tween::Sequence(*this)
      .Append(Squash(picture, {0.55f, 1.07f}, 0.07f))
      .Append(Squash(picture, {0.55f, 0.55f}, 0.07f))
      .OnComplete([this] {
        SoundManager::PlaySFX("ui_pop_heart");
        // The pickup is dropped only when the squash ends, and the reward is looked up at that
        // moment. It has to happen before Despawn, while position and bound still belong to this
        // litter.
        DroppedCurrency::Drop(CurrencyType::Heart, ExpectedReward(), Position() + Vec2{0, 0.5f}, CurrentEntityBound);
        Despawn();
      });
}

// Hearts and the cleaning count are credited at once, without a pickup; only the flying icon and
// the despawn wait for the pulse to end.
void Trash::ExecuteRemove() {
  if (std::exchange(pressed, true)) return;
  const int64_t reward = ExpectedReward();
  CurrencyTextEffect::Show(reward, Position() + Vec2{0, 0.45f});
  TweenEx::Pulse(*this, node(), 1.2f).OnComplete([this] {
    CurrencyGetEffect::Show(CurrencyType::Heart, "icon_heart", Position());
    Despawn();
  });
  // As much as the pickup would have paid, which doubles its hearts.
  Player().AddCurrency(CurrencyType::Heart, 2 * reward);
  GamePlay().AddCumulativeCleaningAmount(1);
}

// Until this runs, litter that was already pressed still stands in the list and in the player's
// count. Both are corrected before the node goes back to the pool, where the next Litter would
// register it again.
void Trash::Despawn() {
  std::erase(TrashController::trashesOnField, this);
  Player().SubSpawnedTrashCount();
  CorePool().Despawn(node());
}
