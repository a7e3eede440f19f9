/*
 * Draws a garden prop as broken, under repair or mended, and finishes a repair whose time is up.
 * UpdateModel reads the whole state afresh each time, and the repair's start signal leads to it as
 * well.
 */
#include "world/garden/BrokenProp.h"

#include "core/ResourceManager.h"
#include "data/PlayerDataManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/SpriteButton.h"
#include "world/garden/PopupRepair.h"
#include "world/props/PropMarker.h"

namespace {

constexpr int kBrokenSlot = 0;
constexpr float kGrowSeconds = 0.5f;

}  // namespace

void BrokenProp::Awake() {
  PropModel::Awake();
  iconRoot = &node().AddChild<PropMarker>("iconRoot");
  node().Add<SpriteButton>().OnClick = [this] { OnClick(); };
  repair.onStarted->Connect(this, &BrokenProp::UpdateModel);
}

void BrokenProp::UpdateModel() {
  const bool justRepaired = BeginRefresh();
  updateRoutine.Stop();
  Show(true);
  const DecorationData* worn = Worn();
  // A mended prop, or one in a locked garden, takes no taps and shows no marker.
  const bool mendable = !worn && Player().GardenUnlocked();
  boxCollider->SetEnabled(mendable);
  ShowSprite(ResourceManager::GetDecorationSprite(DecorationData::GetDecoType(id), worn ? worn->index : kBrokenSlot));
  iconRoot->Set(mendable, repair.Running() ? "icon_clock" : "icon_hammer");
  // Without justRepaired, the effect would play again on each refresh of a mended prop.
  if (worn && justRepaired) {
    SpawnFX();
    tween::PopIn(node(), kGrowSeconds);
  }
  if (!worn && repair.Running()) updateRoutine = StartRoutine(CheckFinished());
  OnUpdateProp.Raise();
}

Routine BrokenProp::CheckFinished() {
  while (repair.Remaining() > TimeSpan()) co_await WaitSeconds(1);
  repair.Finish();
}

void Pot::OnClick() {
  // Set before the popup opens, so that the pot's number is already in place by then.
  PopupFlowerPot::Selected = PotIndex;
  PopupManager::OpenPopup(Popup::Type::FlowerPot);
}

void WaterPool::OnClick() { PopupManager::OpenPopup(Popup::Type::WaterPool); }
