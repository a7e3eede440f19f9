/*
 * Draws the changing part of a costume card over its figures: the lock, the worn frame, the button
 * or notice at the foot, and the panel of bonuses. Awake makes all the parts once, and UpdateView
 * shows the ones that fit the state it is given. It decides nothing about the costume itself and
 * raises onClickBuy or onClickEquip for its owner to act on. The bonus panel is handled here
 * alone, opened by a tap and closed by the next touch.
 */
#include "shop/store/PackageState.h"

#include "data/spec/GameSpec.h"
#include "progression/events/PeriodicEventManager.h"
#include "shop/catalogue/DescList.h"
#include "ui/hud/GameUIManager.h"
#include "ui/kit/Kit.h"

namespace {

// Keeps the middle of the foot 43 above the card's bottom whatever its height: a height of 66
// gives an offset of 10, and 46 gives 20.
View Foot(View view, float height = 66) {
  return view.Height(height).Span(anchor::kBottomLeft, anchor::kBottomRight, {12, 0}).Offset({0, 43 - height / 2});
}

View BuyButton() {
  Image* icon = nullptr;
  Text* price = nullptr;
  // Bind fills icon and price while the button is being made, so the two pointers can be
  // dereferenced only after this line.
  const View button = kit::ButtonWith({kit::Picture({}, 30).Bind(icon), kit::Label({}, theme::kNumber).Bind(price)});
  return button.Add<PriceTag>(*icon, *price);
}

}  // namespace

void PackageState::Awake() {
  const View lock = View()
                        .Background("ui_round", theme::kStone.WithAlpha(0.6f))
                        .With({kit::Picture("icon_lock", 48).At(anchor::kTopRight, {-8, -8})});
  const View info = kit::Stack({kit::Picture("icon_question", 36)}).Size(70, 70).At(anchor::kTopRight, {-2, -2});
  const View bonuses = kit::Column({View().Add<DescList>().Bind(specDesc)}).Background("ui_outlined", theme::kCream);
  // The lock covers the stage by the same margin as the figures beneath it. The bonus panel starts
  // hidden, and the lambdas pass taps on to the signals, to which the owner connects later.
  View(node()).With({
      View()
          .Background("ui_outline")
          .Fill()
          .With({kit::Picture("icon_check", 38).At(anchor::kTopLeft, {18, -18})})
          .As(FIELD(rectEquipped)),
      kit::Pressable(lock).Fill(kStageMargin).As(FIELD(buttonLocker)).OnClick(this, &PackageState::OnClickLocker),
      kit::Pressable(info).As(FIELD(openDesc)).OnClick(this, &PackageState::OnClickOpenDesc),
      Foot(kit::Button({})).As(FIELD(buttonEquip)).OnClick(this, [this] { onClickEquip.Raise(); }),
      Foot(BuyButton()).As(FIELD(buttonBuy)).OnClick(this, [this] { onClickBuy.Raise(); }),
      Foot(kit::Price(), 46).As(FIELD(status)),
      bonuses.Padding(12).Fill({4, 4, 4, 78}).Solid().Hidden().As(FIELD(descRootRect)),
  });
}

void PackageState::UpdateView(ePackageState state, const SkinSpecData& spec) {
  buttonLocker->SetActive(state == ePackageState::Locked);
  openDesc->SetActive(state != ePackageState::Locked);
  rectEquipped->SetActive(state == ePackageState::Equipped);
  UpdateFoot(state, spec);
  // The list is emptied first because this runs at every refresh, and the lines would otherwise
  // pile up.
  specDesc->Clear();
  // A costume's room for clams is not advertised.
  SpecEffects listed = spec;
  // Changes only the local copy; the spec is shared and keeps its value.
  listed.capacity_clam = 0;
  specDesc->AddEffects(listed);
  specDesc->AddFootNeed(spec.need_foot);
}

// Exactly one of the three foot parts is shown: the wear button in the wardrobe, and elsewhere the
// buy button when for sale or the status notice when not.
void PackageState::UpdateFoot(ePackageState state, const SkinSpecData& spec) {
  const bool worn = state == ePackageState::Equipped;
  const bool owned = worn || state == ePackageState::Unequipped;
  const bool forSale = state == ePackageState::Unlocked;
  buttonEquip->SetActive(wardrobe);
  buttonBuy->SetActive(!wardrobe && forSale);
  status->SetActive(!wardrobe && !forSale);

  if (wardrobe) {
    // A costume not owned gets the "find" label, which matches PackageItem sending that tap to the
    // seller.
    kit::SetLabel(*buttonEquip, ToLocalizedString(worn ? "ui_skin_take_off" : owned ? "ui_skin_wear" : "ui_skin_find"));
    kit::SetStyle(*buttonEquip, worn ? kit::Positive : owned ? kit::Primary : kit::Quiet);
  } else if (forSale && spec.need_event_currency > 0) {
    // Event currency is looked at before jewels, in the same order as PackageItem::Pay, so the
    // price shown is the one charged.
    buttonBuy->Set(PeriodicEventManager::CurrencyIconOf(spec.event_type), N0(spec.need_event_currency));
  } else if (forSale) {
    buttonBuy->Set("icon_jewel", N0(spec.Price().value_or(0)));
  } else if (owned) {
    // From here on the costume is not for sale: it is owned, or locked by its event, or locked by
    // the footprints it needs.
    status->Set("icon_check", ToLocalizedString("ui_order_owned"));
  } else if (spec.event_type > 0) {
    status->Set("icon_clock", ToLocalizedString("ui_skin_event_only"));
  } else {
    status->Set("icon_foot", ToLocalizedString("local_4") + " " + N0(spec.need_foot) + ToLocalizedString("local_48"));
  }
}

void PackageState::OnClickLocker() { GameUIManager::ShowAlert(ToLocalizedString("ui_skin_equip_failed")); }

void PackageState::OnClickOpenDesc() {
  descRootRect->SetActive(true);
  tween::PopIn(*descRootRect, 0.1f);
  // The panel has no close button; this routine waits for the next touch to hide it.
  StartRoutine(CloseDescOnNextTouch());
}

void PackageState::OnClickCloseDesc() { descRootRect->SetActive(false); }

Routine PackageState::CloseDescOnNextTouch() {
  // GetTouch is tested before its phase is read, as there may be no finger down. Only a touch that
  // has just begun counts, wherever it lands; a finger still held or lifting does not close the
  // panel.
  co_await WaitUntil([] { return Input::GetTouch() && Input::GetTouch()->phase == Touch::Phase::Began; });
  OnClickCloseDesc();
}
