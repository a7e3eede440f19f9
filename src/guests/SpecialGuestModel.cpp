/*
 * Counts the taps of one visit and turns them into signals that the guest's behaviour acts on.
 * Enabling the node resets the count and, except for keys 1 and 6, enters the guest in the saved
 * list; Hide takes it out again.
 */
#include "guests/SpecialGuestModel.h"

#include "cats/FirstMeeting.h"
#include "core/SoundManager.h"
#include "data/PlayerDataManager.h"
#include "shop/pass/PassPack.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/SpriteButton.h"
#include "world/pickups/DroppedCurrency.h"

namespace {

constexpr Rect kBodyArea{{-0.95f, -0.15f}, {0.95f, 2.35f}};
constexpr Vec2 kGaugeOffset{0, 2.7f};

// The sponsor and the math man are not saved: they are still due after a restart, and walk in anew.
bool IsSavedWhilePresent(std::string_view key) { return key != "1" && key != "6"; }

}  // namespace

void SpecialGuestModel::Awake() {
  ExtraEntity::Awake();
  extraId = ParseInt(key).value();
  strollFunc = [this] { return count < countMax; };
  node().sorting = Sorting{};
  tapArea = &node().Add<BoxCollider>(kBodyArea, 1);
  node().Add<SpriteButton>().OnClick = [this] { OnClick(); };

  const View frame = kit::Stack({kit::Bar(theme::kCoral).Size(92, 26).Bind(gauge)});
  gaugeRoot = &kit::InWorld(node(), kGaugeOffset, frame);
  gaugeRoot->name = "gaugeRoot";
}

void SpecialGuestModel::OnEnable() {
  ExtraEntity::OnEnable();
  Initialized ? UpdateSkin() : InitializeEntity();
  count = 0;
  UpdateModel();
  if (IsSavedWhilePresent(key)) Player().AddSpawnedGuest(extraId);
}

// Not in OnDisable, which also runs when the game closes.
void SpecialGuestModel::Hide() {
  skipEnterTween = false;
  Player().RemoveSpawnedGuest(extraId);
  SetActive(false);
}

void SpecialGuestModel::OnClick() {
  // The introduction may outlast the visit, so the held tap counts only if the guest still exists
  // and still takes taps.
  const auto countTheTap = [guest = Weak<SpecialGuestModel>(this)] {
    if (guest && guest->IsTappable()) guest->OnClick();
  };
  if (MeetCustomer("special_" + key, countTheTap)) return;

  // With a limit of 5, taps 1 to 4 raise OnEventCount; the fifth moves count on to 6 and raises
  // OnEventCountMax, and later taps raise only OnEventMouseDown. With a limit of 0, the first tap
  // already raises OnEventCountMax.
  if (count < countMax) ++count;
  OnEventMouseDown.Raise();
  UpdateModel();
  if (count < countMax) {
    OnEventCount.Raise();
  } else if (count == countMax) {
    ++count;
    OnEventCountMax.Raise();
  }
}

void SpecialGuestModel::UpdateModel() {
  // Two taps of 8 fill a quarter of the gauge. With a limit of 0 this is never true, which also
  // keeps the division below away from zero.
  const bool counting = count > 0 && count < countMax;
  gaugeRoot->SetActive(counting);
  if (counting) gauge->Set(static_cast<float>(count) / static_cast<float>(countMax));
}

void SpecialGuestModel::SpawnPassPoint() {
  if (PassPack::IsFinished()) return;
  SoundManager::PlaySFX("ui_pop_heart");
  DroppedCurrency::Drop(CurrencyType::Pass, 1, DropPoint(), CurrentEntityBound);
}
