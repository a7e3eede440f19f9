/*
 * Brings one decoration's node in line with what the player wears. UpdateModel first ends any
 * running animation, then sets visibility, sprite and tap area, plays the arrival of a fresh
 * purchase, and finally raises OnUpdateProp. The static lastPurchased carries the bought id from
 * the purchase to the refresh that consumes it. A display copy reads its sample player instead and
 * leaves the shared purchase and spot state alone.
 */
#include "world/props/PropModel.h"

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "data/PlayerDataManager.h"
#include "data/spec/FirstSteps.h"
#include "ui/kit/Theme.h"
#include "ui/popup/PopupManager.h"
#include "world/EntityBound.h"
#include "world/WorldCamera.h"
#include "world/props/PurchaseEffect.h"

namespace {

// A rat draws its work place itself.
constexpr int kWorkPlaceType = FirstSteps::kRatWorkPlaceType;
constexpr float kCameraSeconds = 0.7f;
constexpr float kGrowSeconds = 0.5f;
constexpr Vec2 kSmallestTapArea{1.3f, 1.3f};
constexpr Sorting kHighlighted{Layer::UI, theme::order::kAboveShade};

// An event's window sells decorations too, and would hide the one that arrives.
void CloseEventWindow() {
  using enum Popup::Type;
  if (!PopupManager::IsAnyOpened()) return;
  for (const Popup::Type type : {Halloween, Christmas, Valentine, ChildrensDay, SummerEvent}) {
    if (PopupManager::IsOpened(type)) PopupManager::GetPopup(type)->OnClickClose();
  }
}

}  // namespace

void PropModel::Awake() {
  node().position = place.position;
  node().sorting = OwnSorting();
  spriteRenderer = &node().Add<SpriteRenderer>();
  // The box stands on the node's origin: a height of 2 spans 0 to 2.
  boxCollider = &node().Add<BoxCollider>(Rect::Around({0, place.size.y / 2}, place.size));
  boxCollider->SetEnabled(!place.flat);
}

void PropModel::UpdateModel() {
  const bool purchased = BeginRefresh();
  const DecorationData* worn = Worn();
  Show(worn != nullptr);
  if (worn) {
    ShowLevel(*worn);
    if (purchased) AnimatePurchase();
  }
  // Raised even when nothing is worn, so that followers also learn that the prop was hidden.
  OnUpdateProp.Raise();
}

bool PropModel::BeginRefresh() {
  tween::Kill(node());
  // A killed growth animation can leave the scale anywhere between 0 and full size.
  node().scale = firstScale;
  // The display test comes first, and another prop's id is left in place, so only the live prop
  // that was bought clears it.
  if (isDisplay() || lastPurchased != id) return false;
  lastPurchased.clear();
  return true;
}

const DecorationData* PropModel::Worn() const {
  return isDisplay() ? PlayerDataManager::GetOtherEquippedDecorationData(*displayData, id)
                     : Player().GetEquippedDecorationData(id);
}

void PropModel::Show(bool shown) {
  SetActive(shown);
  if (isDisplay()) return;
  // A subclass may show its prop while nothing is worn; the spots must still count as absent then.
  const bool usable = shown && Worn();
  for (const WorldPlan::Bound& bound : WorldPlan::Get().bounds) {
    if (bound.owner == id) EntityBound::Find(bound.key).present = usable;
  }
}

void PropModel::ShowSprite(Sprite sprite) {
  spriteRenderer->sprite = sprite;
  const Rect picture = spriteRenderer->Bounds();
  // A thin picture keeps a tappable box: one 0.6 wide and 2 high gets a box 1.3 wide and 2 high
  // around the same centre.
  boxCollider->box = picture.Union(Rect::Around(picture.Center(), kSmallestTapArea));
}

void PropModel::ShowLevel(const DecorationData& worn) {
  if (worn.Type() != kWorkPlaceType) {
    ShowSprite(ResourceManager::GetDecorationSprite(worn.Type(), worn.index));
  } else if (isDisplay()) {
    // No rat lives in the display copy.
    ShowSprite(ResourceManager::GetRatSprite(worn.index));
  }
}

// The prop starts at scale 0. If the camera is already at its screen column, sound and burst come
// at once; otherwise they wait 0.7 seconds for the camera, and the growth of 0.5 seconds follows,
// 1.2 in total.
void PropModel::AnimatePurchase() {
  CloseEventWindow();
  node().SetScale(0);
  const auto arrive = [this] {
    SoundManager::PlaySFX("ui_positive");
    SpawnFX();
  };
  const Tween animation = tween::Sequence(node());
  if (static_cast<int>(boundType) == WorldCamera::X) {
    arrive();
  } else {
    SendCamera();
    animation.AppendInterval(kCameraSeconds).AppendCallback(arrive);
  }
  animation.Append(tween::Scale(node(), firstScale, kGrowSeconds).SetEase(Ease::OutBack));
}

void PropModel::SendCamera() const {
  const bool beach = boundType == EntityBoundType::BEACH;
  // The beach lies below the middle column, so it is reached with x 0 and y -1; for other screens
  // the enum value itself is the column.
  WorldCamera::SetForceX(beach ? 0 : static_cast<int>(boundType));
  WorldCamera::SetForceY(beach ? -1 : 0);
}

void PropModel::SpawnFX() {
  const Vec2 fxDiff = boxCollider->box.Center();
  // The burst is spawned under the prop's parent, because as a child it would inherit the prop's
  // scale of 0.
  CorePool().Spawn<PurchaseEffect>("fx_deco_in", *node().parent(), Position() + fxDiff);
}

void PropModel::OnHighlightActivate() { node().sorting = kHighlighted; }

// The order is worked out again from the plan and not from a saved value, so an extra call does no
// harm.
void PropModel::OnHighlightDeactivate() { node().sorting = OwnSorting(); }

Sorting PropModel::OwnSorting() const {
  return {.layer = place.flat ? Layer::Background : Layer::Default, .setBack = place.depth};
}
