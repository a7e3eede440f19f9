/*
 * Drives the card that offers a locked screen for hearts and paw prints. A constant Kind supplies
 * texts, pictures, prices and the dog, while Garden and Beach supply the unlocked check and the
 * reward. UpdateView decides whether the card is offered and UpdateNeeds fills in the prices. A
 * tap on the button goes through TryUnlockPlace, and ClaimReward runs only if that succeeds.
 */
#include "world/places/LockedPlace.h"

#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "data/PlayerDataManager.h"
#include "data/spec/Options.h"
#include "staff/dogs/Hiring.h"
#include "ui/hud/GameUIManager.h"
#include "ui/kit/Diorama.h"
#include "ui/widgets/NotificationView.h"

namespace {

constexpr float kCardPopSeconds = 0.3f;

// The option names are looked up each time a price is needed, so no price is kept here. The base
// class holds a reference to this constant, which works because it lives as long as the program.
constexpr LockedPlace::Kind kGarden{
    .key = "garden",
    .heartOption = "GARDEN_UNLOCK_HEART",
    .footOption = "GARDEN_UNLOCK_FOOT",
    .dog = 6,
    .titleKey = "place_garden_title",
    .descKey = "place_garden_desc",
    .ribbon = kit::Ribbon::Mint,
    .backdrop = "diorama_garden",
    .sights = {"deco22_2", "deco21_2"},
};

constexpr LockedPlace::Kind kBeach{
    .key = "beach",
    .heartOption = "BEACH_UNLOCK_HEART",
    .footOption = "BEACH_UNLOCK_FOOT",
    .dog = 12,
    .titleKey = "place_beach_title",
    .descKey = "place_beach_desc",
    .ribbon = kit::Ribbon::Sky,
    .backdrop = "diorama_beach",
    .sights = {"deco24_3", "deco25_2"},
};

}  // namespace

// The card is built hidden and with empty price labels; UpdateView shows it and UpdateNeeds writes
// the numbers.
void LockedPlace::Awake() {
  kit::Frame(kind.titleKey, {.width = kit::kDioramaFrameWidth, .ribbon = kind.ribbon})
      .As(FIELD(card))
      .Column({
          kit::Diorama(kind.backdrop, {kit::Figure(kind.sights[0], -145, 1), kit::Figure(kind.sights[1], 145, 1),
                                       kit::Figure(ResourceManager::GetDefaultDogSprite(kind.dog)[0], 0)}),
          kit::Label(kind.descKey).As(FIELD(buttonDesc)),
          kit::Tag({kit::Label("place_needs", theme::OneLine(theme::kSmall)), kit::Picture("icon_foot", 32),
                    kit::Label({}, theme::kNumber).As(FIELD(needFootText)), kit::Picture({}, 30).Bind(footState)})
              .Height(48)
              .Spacing(10),
          kit::PriceButton("place_unlock", "icon_heart", kit::Label({}, theme::kPrice).As(FIELD(needHeartText)))
              .As(FIELD(buttonUnlock))
              .OnClick(this, &LockedPlace::OnEventPurchase),
      })
      .Hidden()
      .Into(node());
  // Until the place is unlocked, nothing of it takes a tap, also where it shows round the card; but a swipe that
  // starts anywhere on the screen must still lead back to the hall.
  card->letsDragsThrough = node().letsDragsThrough = true;
  // Whether the card is offered depends on the player's progress, so this waits for the game to be
  // initialized.
  GameMain::OnGameInitialized.Connect(this, &LockedPlace::UpdateView);
  PlayerDataManager::OnUpdateCurrency.Connect(this, [this] {
    // A card out of sight is skipped, since Show refreshes the needs anyway.
    if (card->ActiveInHierarchy()) UpdateNeeds();
  });
}

int64_t LockedPlace::NeedHeartToUnlock() const { return OptionLong(kind.heartOption); }
int64_t LockedPlace::NeedFootToUnlock() const { return OptionLong(kind.footOption); }

void LockedPlace::Show() {
  UpdateNeeds();
  // This must come before Place::Show, which makes IsShown true; a second Show of an open panel
  // does not pop the card again.
  if (!IsShown()) tween::PopIn(*card, kCardPopSeconds);
  Place::Show();
}

// During the tutorial a locked place shows no card. Blocking follows the same flag, so the panel
// stops catching taps as soon as the place is unlocked.
void LockedPlace::UpdateView() {
  const bool offered = !IsUnlocked() && GamePlay().tutorialFinished;
  card->SetActive(offered);
  node().blocksPointer = offered;
}

// The check or lock icon reflects the paw prints alone, while the button takes its primary style
// only when the hearts suffice too. OnEventPurchase does not consult that style.
void LockedPlace::UpdateNeeds() {
  const bool enoughFeet = Player().FootPrint() >= NeedFootToUnlock();
  needHeartText->SetText(N0(NeedHeartToUnlock()));
  needFootText->SetText(N0(NeedFootToUnlock()));
  footState->SetSprite(enoughFeet ? "icon_check" : "icon_lock");
  kit::SetStyle(*buttonUnlock, enoughFeet && Player().Heart() >= NeedHeartToUnlock() ? kit::Primary : kit::Quiet);
}

void LockedPlace::OnEventPurchase() {
  const bool unlocked = Player().TryUnlockPlace(kind.key, NeedFootToUnlock(), NeedHeartToUnlock());
  // The HUD is refreshed after a failed attempt as well; only the sound and the reward depend on
  // success.
  Hud().UpdatePlaces();
  if (!unlocked) return;
  SoundManager::PlaySFX("ui_positive");
  ClaimReward();
}

Garden::Garden() : LockedPlace(kGarden) {}
bool Garden::IsUnlocked() const { return Player().GardenUnlocked(); }

// The pots and the pool are refreshed through UPDATE_PROPS, one id at a time, because
// PropController's listener updates just the prop that is named.
void Garden::ClaimReward() {
  for (const char* prop : {"19_1", "19_2", "19_3", "19_4", "20"})
    GameEventManager::Send(WorldEvent::UPDATE_PROPS, prop);
  Hiring::Hire(kind.dog);
  GameEventManager::Send(WorldEvent::UPDATE_POPUP_LINE_ITMES);
  Hiring::Introduce(kind.dog);
}

Beach::Beach() : LockedPlace(kBeach) {}
bool Beach::IsUnlocked() const { return Player().BeachUnlocked(); }

void Beach::ClaimReward() {
  Hiring::Hire(kind.dog);
  Hiring::Introduce(kind.dog);
  NotificationView::Show("order");
  NotificationView::Show("beach");
}

// The clam counter belongs to the HUD and not to this panel, so Show and Hide have to switch it
// themselves.
void Beach::Show() {
  LockedPlace::Show();
  Hud().clamUIRoot->SetActive(true);
}

void Beach::Hide() {
  LockedPlace::Hide();
  Hud().clamUIRoot->SetActive(false);
}
