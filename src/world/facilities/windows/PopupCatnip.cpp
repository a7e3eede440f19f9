/*
 * Spends a catnip charge, or makes an offer, to call customers in one by one. Opening refills the
 * charges that are due before it draws, so that the text and the choice of button rest on the new
 * number. Both buttons lead to OnExecute, which starts the calls and the shower, closes the window
 * and then records the boost.
 */
#include "world/facilities/windows/PopupCatnip.h"

#include "core/GameEventManager.h"
#include "core/SoundManager.h"
#include "data/PlayerDataManager.h"
#include "data/spec/Options.h"
#include "progression/guide/Guide.h"
#include "services/AdNetworkManager.h"
#include "ui/hud/GameUIManager.h"
#include "ui/kit/Diorama.h"
#include "world/facilities/CatnipCharges.h"

namespace {

// What a boost counts for in quests and the guide, however many cats it calls.
constexpr int kCountPerBoost = 30;

int CatsPerBoost() { return OptionInt("CATNIP_BOOST_CNT"); }

// One cat a second, the first at once. Each call waits for the one before it, so that however many cats the balance
// data asks for, only one call is ever waiting.
void CallCats(const Tracked& owner, int left, float delay = 0) {
  // Ends the chain, and also covers an option of zero or less, which calls no cat.
  if (left <= 0) return;
  // With left at 3, the events go out at about 0, 1 and 2 seconds, and the call with 0 left
  // returns. The owner is captured by reference, so it must still exist when a delayed call runs.
  tween::After(owner, delay, [&owner, left] {
    GameEventManager::Send(WorldEvent::SPAWN_CUSTOMER, "promote");
    CallCats(owner, left - 1, 1);
  });
}

std::string ChargesText() {
  // The full set as the balance data gives it, though only whole charges are taken.
  if (CatnipCharges::Left() > 0) return Localized("popup_catnip_2", CatnipCharges::Left(), Option("CATNIP_BOOST_MAX"));
  // Rounds to the nearest unit: 90 minutes are 1.5 hours and show as 2 hours. Exactly one hour is
  // not above the limit and shows as 60 minutes.
  const TimeSpan left = CatnipCharges::UntilRefill();
  return left > TimeSpan::FromHours(1)
             ? Localized("catnip_charge_remained_time_3", N0(std::llround(left.TotalHours())))
             : Localized("catnip_charge_remained_time_4", N0(std::llround(left.TotalMinutes())));
}

View DriftingLeaves() {
  return View()
      .At(anchor::kTop, {0, -30})
      .Add<ParticleSystem>(ParticleSystem::Settings{
          .sprites = {"fx_catnip_leaf", "fx_catnip_bloom"},
          .burst = 4,
          .rate = 4,
          .area = {420, 20},
          .seconds = {1.8f, 2.4f},
          .speed = {45, 75},
          .degrees = {260, 280},
          .scale = {0.45f, 0.7f},
          .spin = {-90, 90},
      });
}

}  // namespace

void PopupCatnip::Build() {
  Window("popup_catnip_title", {.width = kit::kDioramaFrameWidth, .ribbon = kit::Ribbon::Mint})
      .Column({
          kit::Diorama("diorama_garden", {kit::Figure("catnip_sack", 0, 1), kit::Figure("cat01_00", -150),
                                          kit::Figure("cat02_00", 155), DriftingLeaves()}),
          kit::Words(Localized("popup_catnip_1", CatsPerBoost())),
          kit::Tag({kit::Picture("icon_catnip", 34), kit::Label({}, theme::kNumber).As(FIELD(remainedCount))})
              .Height(48),
          kit::Button("popup_catnip_button").As(FIELD(normalButton)).OnClick(this, &PopupCatnip::OnClickExecute),
          kit::AdvertButton("popup_catnip_button").As(FIELD(adButton)).OnClick(this, &PopupCatnip::OnClickExecuteAd),
      });
}

void PopupCatnip::Open() {
  Popup::Open();
  CatnipCharges::RefillIfDue();
  UpdateView();
}

void PopupCatnip::UpdateView() {
  remainedCount->SetText(ChargesText());
  normalButton->SetActive(CatnipCharges::Left() > 0);
  adButton->SetActive(CatnipCharges::Left() <= 0);
}

void PopupCatnip::OnClickExecute() {
  // If TryTake returns false, nothing is called or counted and the window stays open.
  if (CatnipCharges::TryTake()) OnExecute();
}

void PopupCatnip::OnClickExecuteAd() {
  AdNetworkManager::Offer("catnip_boost", [this] { OnExecute(); });
}

void PopupCatnip::OnExecute() {
  // The flag is static, so it outlasts this window, which closes a few lines below.
  locked = true;
  CallCats(*this, CatsPerBoost());
  GameUIManager::ShowAlert(Localized("local_50"));
  SoundManager::PlaySFX("ui_positive");
  Hud().StartFXCatnipShower();
  OnClickClose();
  GamePlay().AddDailyCatnipCount(kCountPerBoost);
  GamePlay().AddCumulativeCatnipCount(kCountPerBoost);
  Guide::CountPromotion(kCountPerBoost);
  // Comes after the counting, so that the check can take this boost into account.
  Hud().CheckGuideCompleted();
}
