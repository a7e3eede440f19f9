/*
 * Runs the dog that gives out tickets and otherwise leads to the bee game. The saved corgiCoupon
 * and corgiCouponDateTime carry its state: Update refills the tickets when they are due and picks
 * the bubble, and a click either claims them or opens the popup. OnEnable must fill the empty date
 * before Update reads it.
 */
#include "staff/dogs/Corgi.h"

#include "core/GameMain.h"
#include "core/ResourceManager.h"
#include "core/util/TweenEx.h"
#include "data/PlayerDataManager.h"
#include "minigames/PlayAllowance.h"
#include "minigames/bee/CorgiBee.h"
#include "staff/dogs/StaffModel.h"
#include "ui/popup/PopupManager.h"
#include "ui/popup/PopupReward.h"
#include "ui/widgets/SpriteButton.h"
#include "world/characters/TapBubble.h"

namespace {

// A claim sets the reference a day ahead, and the next tickets come this long after the reference.
constexpr double kRechargeSeconds = 24;
// Caps what one claim gives. A dog of level 1 gives 2, and one of level 5 gives 3, although
// TicketsPerDay then returns 6.
constexpr int kMostTickets = 3;
constexpr float kBounceScale = 1.03f;
constexpr float kBounceSeconds = 0.07f;
constexpr std::array<Vec2, 3> kBeeRound{{{-1.3f, 1.7f}, {1.3f, 1.5f}, {0.2f, 0.3f}}};

}  // namespace

void Corgi::Awake() {
  DogJob::Awake();
  node().Add<BoxCollider>(StaffModel::kTapArea, 1);
  node().Add<SpriteButton>().OnClick = [this] { OnClick(); };

  beeRoot = &node().AddChild("beeRoot");
  beeRoot->AddChild<CorgiBee>("bee", kBeeRound);
  beeBubble = &AddTapBubble(*beeRoot, "beeBubble", StaffModel::kOverhead, "sign_bee");
  bubble = &AddTapBubble(node(), "bubble", StaffModel::kOverhead, "icon_ticket");
}

void Corgi::OnEnable() {
  DogJob::OnEnable();
  // An empty date means that the tickets were never set up, so the first batch is ready at once.
  if (GamePlay().corgiCouponDateTime.empty()) {
    GamePlay().corgiCouponDateTime = GameMain::ServerDateTime();
    GamePlay().corgiCoupon = TicketsPerDay();
  }
  StartRoutine(PlayAllowance::kBee.UpdateMinigameCount([] {}));
}

void Corgi::Update() {
  // The order matters: the refill decides the tickets' bubble, and UpdateBee reads that bubble's
  // state.
  RechargeIfDue();
  bubble->SetActive(GamePlay().corgiCoupon > 0);
  UpdateBee();
}

void Corgi::UpdateBee() {
  beeBubble->SetActive(!bubble->ActiveSelf());
  beeRoot->SetActive(PlayAllowance::kBee.HasFreePlay());
}

int Corgi::TicketsPerDay() const { return staffData().level + 1; }

void Corgi::RechargeIfDue() {
  // Just after a claim the reference lies a day ahead, so the difference is about -86400 seconds
  // and no refill happens. Once it is due, the refill repeats each frame harmlessly until a claim
  // moves the reference.
  const TimeSpan sinceReference = GameMain::ServerDateTime() - *GamePlay().corgiCouponDateTime;
  if (sinceReference.TotalSeconds() >= kRechargeSeconds) GamePlay().corgiCoupon = TicketsPerDay();
}

void Corgi::OnClick() {
  if (GamePlay().corgiCoupon > 0) {
    ClaimTickets();
  } else {
    PopupManager::OpenPopup(Popup::Type::Corgi);
  }
}

void Corgi::ClaimTickets() {
  TweenEx::Pulse(*this, node(), kBounceScale, kBounceSeconds, kBounceSeconds);
  Player().AddFreeAd(std::min(TicketsPerDay(), kMostTickets));
  GamePlay().corgiCoupon = 0;
  // Moves together with the count. With the old, overdue reference left in place, the next Update
  // would fill the tickets again.
  GamePlay().corgiCouponDateTime = GameMain::ServerDateTime().AddDays(1);
  // The dog that hands the tickets out, as the player sees it.
  PopupReward::Show(ResourceManager::GetCurrentDogSprite(staff->dogId)[0], ToLocalizedString("ui_ad_skip_ticket"));
}
