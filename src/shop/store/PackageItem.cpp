/*
 * Runs a costume's card: it works out whether the costume is locked, for sale, owned or worn, and
 * carries out buying and wearing. The look of those states belongs to PackageState, which is laid
 * over the figures and reports taps through two signals. A purchase is checked again, paid, added
 * to the player and then announced, while a tap on the wardrobe button changes what is worn or
 * leads to where the costume is sold. Nothing about ownership is stored in the card; it asks the
 * player's data each time.
 */
#include "shop/store/PackageItem.h"

#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "data/PlayerDataManager.h"
#include "progression/events/SeasonalEventPopup.h"
#include "shop/store/PackageState.h"
#include "shop/store/PopupShop.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/PopupReward.h"
#include "ui/widgets/NotificationView.h"

namespace {

Color StageColor(const SkinSpecData& spec) {
  constexpr std::array kColors{theme::kSky, theme::kLilac, theme::kMint, theme::kPink, theme::kYellow};
  // The colour depends on the costume alone, so it is the same in the shop and in the Album. A sum
  // of 7 gives 7 % 5 = 2, mint, mixed 45% towards white.
  return Lerp(kColors[static_cast<size_t>(spec.type + spec.id) % kColors.size()], theme::kWhite, 0.45f);
}

}  // namespace

PackageItem& PackageItem::AddTo(Node& parent, const SkinSpecData& spec, eType type) {
  return parent.AddChild<PackageItem>("skin_" + spec.Key(), spec, type);
}

Sprite PackageItem::Preview(std::string_view key, int figure) {
  return Sprite::Find(fmt::format("preview{}_{}", key, figure));
}

void PackageItem::Awake() {
  View(node())
      .Background("ui_round")
      .Height(kHeight)
      .With({
          Figures().Fill(PackageState::kStageMargin),
          kit::Words(spec.name(), theme::Sized(theme::kSmall, 21)).Fill({10, 162, 10, 74}).Named("itemDesc"),
          View().Fill().Add<PackageState>(Type == eType::Collections).Bind(packageState),
      });
  // packageState is bound by the layout above, so the signals and the first refresh have to come
  // after it.
  packageState->onClickBuy.Connect(this, &PackageItem::OnClickPurchaseItem);
  packageState->onClickEquip.Connect(this, &PackageItem::OnClickEquip);
  UpdateView();
}

View PackageItem::Figures() const {
  const auto figure = [this](int index, Vec2 offset, float edge) {
    return kit::Picture(Preview(Key(), index), edge).At(anchor::kBottom, offset);
  };
  return View()
      .Background("ui_round", StageColor(spec))
      .With({
          figure(1, {-80, 14}, 92),
          figure(2, {80, 14}, 92),
          figure(0, {0, 6}, 128),
      });
}

std::string PackageItem::Key() const { return spec.Key(); }
bool PackageItem::IsPurchased() const { return Player().isSkinExist(Key()); }
bool PackageItem::IsEquipped() const { return Player().isSkinEquipped(Key()); }

bool PackageItem::IsUnlocked() const {
  // Ownership is tested first, so a costume bought in an event stays unlocked after the event
  // ends. For the rest, an event costume depends on its event alone and ignores need_foot.
  if (IsPurchased()) return true;
  return spec.event_type > 0 ? PeriodicEventManager::IsRunning(spec.event_type)
                             : Player().FootPrint() >= spec.need_foot;
}

void PackageItem::UpdateView() {
  using enum ePackageState;
  // The order of the tests matters: an owned costume counts as unlocked, so Locked always means
  // not owned, and IsEquipped is asked only for owned ones.
  packageState->UpdateView(!IsUnlocked()    ? Locked
                           : !IsPurchased() ? Unlocked
                           : IsEquipped()   ? Equipped
                                            : Unequipped,
                           spec);
}

// The card may be out of date: an event can end, or the costume arrive as a gift, while its window is open.
void PackageItem::OnClickPurchaseItem() {
  if (!IsUnlocked()) {
    GameUIManager::ShowAlert(ToLocalizedString("ui_event_disabled"));
  } else if (!IsPurchased() && Pay()) {
    // Reached only when Pay has succeeded. Ownership is tested before Pay, so a second tap on a
    // costume already owned takes no payment.
    ProcessBuyItem();
  }
  // Runs after a refusal too, so that an outdated card shows its true state.
  UpdateView();
}

// A price in event currency takes precedence, and jewels are then not touched. Without either
// price the result is false and nothing is sold. Although const, this does spend the player's
// currency.
bool PackageItem::Pay() const {
  if (spec.need_event_currency > 0)
    return Player().TrySubCurrency(CurrencyType::SeasonalPoint, spec.need_event_currency);
  return spec.Price() && Player().TrySubCurrency(CurrencyType::Jewel, *spec.Price(), "skin_" + Key());
}

void PackageItem::ProcessBuyItem() {
  const auto type = static_cast<eSkinType>(spec.type);
  // Worn first, so that the save that adds it has it on.
  Player().SetSkin(type, spec.id);
  Player().AddSkin(type, spec.id);
  PlayerDataManager::OnUpdateCurrency.Raise();
  NotificationView::Show("collection");
  PopupReward::Show(Preview(Key()), spec.name());
  // Sent once the costume is owned and worn, so listeners such as the Album read the new state
  // when they refresh.
  GameEventManager::Send(WorldEvent::UPDATE_SKIN);
  onPurchaseCompleted.Raise();
}

void PackageItem::OnClickEquip() {
  // An unowned costume cannot be worn, so the same button leads to its seller instead.
  if (!IsPurchased()) return GoToSeller();
  // Wearing is a toggle: the worn costume comes off, any other owned one goes on. The save follows
  // so that it holds the change.
  IsEquipped() ? Player().TryUnequipSkin(Key()) : Player().TryEquipSkin(Key());
  GameMain::Save();
  UpdateView();
  GameEventManager::Send(WorldEvent::UPDATE_SKIN);
}

// Costumes with no event are sold on the shop's costume tab. The others can be had only while
// their event runs, and otherwise the player gets an alert.
void PackageItem::GoToSeller() const {
  if (spec.event_type < 1) {
    PopupManager::OpenPopup(Popup::Type::Shop);
    PopupManager::Get<PopupShop>().OnClickTab(PopupShop::kCostumeTab);
  } else if (PeriodicEventManager::IsRunning(spec.event_type)) {
    SeasonalEventPopup::OpenCurrent();
  } else {
    GameUIManager::ShowAlert(ToLocalizedString("ui_event_disabled"));
  }
}
