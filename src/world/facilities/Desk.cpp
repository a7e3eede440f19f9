/*
 * Runs a desk's pile and the notice above it. The notice is set again when the prop updates, when
 * the desk's window closes and once a minute.
 */
#include "world/facilities/Desk.h"

#include "core/ResourceManager.h"
#include "ui/popup/PopupManager.h"
#include "world/facilities/DeskPile.h"
#include "world/props/PropMarker.h"
#include "world/props/PropModel.h"

namespace {

constexpr float kShareSeconds = 60;
// Clear of the dog that stands behind the front desk.
constexpr float kBesideTheDog = -1.4f;

}  // namespace

FrontDesk::FrontDesk() : Desk(Popup::Type::FrontDesk, DeskPile::kHearts, kBesideTheDog) {}
BeachDesk::BeachDesk() : Desk(Popup::Type::BeachDesk, DeskPile::kClams, 0) {}

void Desk::Awake() {
  Facility::Awake();
  notice = &node().AddChild<PropMarker>("notice", noticeX);
  node().Get<PropModel>()->OnUpdateProp.Connect(this, &Desk::UpdateView);
}

void Desk::OnClick() {
  // Drops the link made by the previous tap, so that repeated taps leave one connection and not
  // several.
  windowClosed.Disconnect();
  windowClosed = PopupManager::GetPopup(window)->OnClosed.Connect(this, &Desk::UpdateView);
  Facility::OnClick();
}

void Desk::UpdateView() {
  notice->Set(pile.Capacity() > 0 && pile.Collectable(), ResourceManager::Icon(pile.currency));
}

Routine Desk::AddInfront() {
  // The share added each minute is worked out from the capacity, so that is brought up to date
  // before the first one.
  Player().UpdateCapacity();
  for (;;) {
    co_await WaitRealSeconds(kShareSeconds);
    UpdateView();
    pile.AddMinute();
  }
}
