/*
 * Makes a figure or prop the door to a mini game: a tap opens the game's entry popup, and a bubble
 * shows while a free play is left. The bubble starts hidden and is set by UpdateBubble, which is
 * called back from the allowance's routine and by the signal of a new game. The hosts differ in
 * the data they give the constructor; one also patrols, and one prepares its popup before opening
 * it.
 */
#include "minigames/hosts/MiniGameHost.h"

#include "minigames/MiniGameEntry.h"
#include "minigames/PlayAllowance.h"
#include "minigames/basketball/MiniGameBasketball.h"
#include "minigames/cards/MiniGameMatchCard.h"
#include "minigames/shuffle/MiniGameFindGoal.h"
#include "progression/tutorial/TutorialButton.h"
#include "staff/dogs/StaffModel.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/SpriteButton.h"
#include "world/characters/TapBubble.h"
#include "world/props/WaterPoolAnimation.h"

namespace {

constexpr float kJindoSpeed = 0.9f;
constexpr float kPoolToyHeight = 3;

}  // namespace

void MiniGameHost::Awake() {
  // A collider that the node already has is kept.
  if (!node().Get<BoxCollider>()) node().Add<BoxCollider>(StaffModel::kTapArea, 1);
  node().Add<SpriteButton>().OnClick = [this] { OnClick(); };
  bubbleRect = &AddTapBubble(node(), "bubbleRect", {0, game.height}, game.sign);
  bubbleRect->SetActive(false);
  game.onStartNewGame.Connect(this, &MiniGameHost::UpdateBubble);
}

void MiniGameHost::OnEnable() {
  StartRoutine(game.allowance.UpdateMinigameCount([this] { UpdateBubble(); }));
}

void MiniGameHost::OnClick() { PopupManager::OpenPopup(game.entry); }
void MiniGameHost::UpdateBubble() { bubbleRect->SetActive(game.allowance.HasFreePlay()); }

Jindo::Jindo()
    : MiniGameHost({PlayAllowance::kShuffle, MiniGameFindGoal::OnStartNewGame, PopupJindo::kType, "sign_shuffle",
                    StaffModel::kOverhead.y}) {}

void Jindo::OnEnable() {
  // Without the call to the base, the routine that updates the bubble would not start.
  MiniGameHost::OnEnable();
  node().Get<StaffModel>()->strollRoutine = StartRoutine(Patrol());
}

Routine Jindo::Patrol() {
  StaffModel& body = *node().Get<StaffModel>();
  for (;;) {
    const Vec2 target = body.NextPatrolPoint(EntityBound::Find("jindo"));
    // The look is set before the walk, because the loop is held at MoveTo until the walk is over.
    body.UpdateLook(target);
    co_await Entity::MoveTo(node(), Position(), target, kJindoSpeed);
    co_await Entity::PatrolRest();
  }
}

Sapsal::Sapsal()
    : MiniGameHost({PlayAllowance::kCard, MiniGameMatchCard::OnStartNewGame, PopupSapsal::kType, "sign_card",
                    StaffModel::kOverhead.y}) {}

Basketball::Basketball()
    : MiniGameHost({PlayAllowance::kBasketball, MiniGameBasketball::OnStartNewGame, PopupBasketball::kType,
                    "sign_basketball", kPoolToyHeight}) {}

void Basketball::OnClick() {
  // The picture is set first, so that the popup opens with this node's sprite. The node must have
  // a WaterPoolAnimation, while a TutorialButton is optional.
  PopupManager::Get<PopupBasketball>().SetImage(node().Get<WaterPoolAnimation>()->GetSprite());
  MiniGameHost::OnClick();
  if (auto* tutorialButton = node().Get<TutorialButton>()) tutorialButton->OnClickButton();
}
