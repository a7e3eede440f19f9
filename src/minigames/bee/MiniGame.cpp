/*
 * Runs the bee game from the rules dialog through the punches to the roulette or the fail panel.
 * NewGame sets the game back and keeps the arm still until OnClickConfirm. A punch is counted when
 * it starts; the arm then reports through two signals: OnTouched hides the creature and counts a
 * bee, and OnReturning decides whether the game is over. Since the arm raises onTouched before
 * onReturning in the frame of a touch, the third bee ends the game at once.
 */
#include "minigames/bee/MiniGame.h"

#include "core/SoundManager.h"
#include "minigames/MiniGameDialog.h"
#include "minigames/PlayAllowance.h"
#include "minigames/Stagecraft.h"
#include "minigames/bee/CatArm.h"
#include "minigames/bee/Flyer.h"
#include "services/AdNetworkManager.h"
#include "ui/popup/PopupManager.h"

namespace {

constexpr int kPunches = 4;
constexpr int kBees = 5;
constexpr int kButterflies = 3;
constexpr float kDialogSeconds = 0.15f;
constexpr Vec2 kMeadowCentre{0, 170};
// Off to the right, because the arm swings further to the left.
constexpr Vec2 kShoulder{150, -700};

View Scenery() {
  return View().With({stage::Sky(), stage::Band(Color::Hex(0xb5de8f), -190, -stage::kEdge),
                      stage::Prop("bee_hills", {0, -200}), stage::Tiles("bee_fence", -130, -240),
                      stage::Tiles("bee_lawn", -260, -stage::kEdge), stage::Prop("bee_flowers", {-240, -400}),
                      stage::Prop("bee_flowers", {290, -330}, 0.8f), stage::Prop("bee_flowers", {-290, -720}, 1.1f),
                      stage::Prop("bee_hive", {-360, 480})});
}

}  // namespace

void MiniGame::Build() {
  const View punchLabel = kit::Label({}, theme::Sized(theme::kHeading, 34)).As(FIELD(punchCountText));
  // A braced list is evaluated from left to right, so the arm is bound to catArmComponent before
  // Meadow calls Watch on it. With Meadow first, that pointer would still be null.
  View(node()).With({
      Scenery(),
      View().Offset(kShoulder).Add<CatArm>().Bind(catArmComponent).Named("armRoot"),
      Meadow(),
      kit::SafeArea({Honeycombs()}),
      stage::Sparkles().As(FIELD(fxGoods)),
      stage::Shout(40).Bind(shout),
      kit::ButtonWith({punchLabel})
          .Size(420, 112)
          .At(anchor::kBottom, {0, 44})
          .Named("buttonPunch")
          .OnClick(this, &MiniGame::OnClickPunch),
      MiniGameDialog::Rules(
          "minigame_bee_title", "bee_rules", "minigame_bee_rules",
          kit::Button("minigame_start").Named("buttonConfirm").OnClick(this, &MiniGame::OnClickConfirm))
          .As(FIELD(popupRoot)),
      FailPanel().As(FIELD(failedRoot)),
      ExitButton("buttonExit"),
  });
  catArmComponent->onTouched.Connect(this, &MiniGame::OnTouched);
  catArmComponent->onReturning.Connect(this, &MiniGame::OnReturning);
}

View MiniGame::Meadow() {
  Node& meadow = View().Offset(kMeadowCentre).node();
  for (int i = 0; i < kBees; ++i) creatures.push_back(&meadow.AddChild<Bee>("bee"));
  for (int i = 0; i < kButterflies; ++i) creatures.push_back(&meadow.AddChild<Butterfly>("butterfly"));
  for (Flyer* creature : creatures) catArmComponent->Watch(*creature);
  return meadow;
}

View MiniGame::Honeycombs() {
  Views combs;
  for (Node*& bee : caughtBees)
    combs.push_back(kit::Picture("bee_comb").With({stage::Prop("bee_0", {}, 0.7f).Bind(bee)}));
  return kit::Row(combs).Spacing(4).At(anchor::kTop, {20, -104});
}

View MiniGame::FailPanel() {
  return MiniGameDialog::Make(
      "minigame_bee_failed_title", kit::Ribbon::Sky,
      {kit::Well({kit::Picture("bee_escaped").Height(150)}), kit::Label("minigame_bee_failed"),
       kit::Button("minigame_retry").As(FIELD(buttonRetryFree)).OnClick(this, &MiniGame::OnClickRetryFree),
       kit::AdvertButton("minigame_retry").As(FIELD(buttonRetryAd)).OnClick(this, &MiniGame::OnClickRetry)});
}

void MiniGame::NewGame() {
  gameFinished = false;
  punchCount = kPunches;
  catchCount = 0;
  catArmComponent->Reset();
  catArmComponent->SetEnabled(false);
  for (Flyer* creature : creatures) creature->SetActive(true);
  for (Node* bee : caughtBees) bee->SetActive(false);
  shout->SetActive(false);
  UpdatePunchText();
  failedRoot->Hide();
  popupRoot->Show(kDialogSeconds);
}

void MiniGame::UpdatePunchText() { punchCountText->SetText(Localized("minigame_button_punch", punchCount)); }

void MiniGame::OnClickConfirm() {
  popupRoot->Hide();
  catArmComponent->SetEnabled(true);
}

void MiniGame::OnClickPunch() {
  // A new punch has to wait until the paw is home. The last one ends the game on its way back, so
  // the count never falls below 0.
  if (gameFinished || catArmComponent->IsPunching()) return;
  catArmComponent->Punch();
  --punchCount;
  UpdatePunchText();
}

void MiniGame::OnClickRetry() {
  // The check comes before the offer, so that no advert is watched for a play that would be
  // refused.
  if (PlayAllowance::kBee.RefuseIfExhausted()) return;
  AdNetworkManager::Offer("retry_minigame", [this] { StartMiniGame(); });
}

void MiniGame::OnTouched(Flyer& creature) {
  if (gameFinished) return;
  const bool isBee = creature.node().Get<Bee>() != nullptr;
  const Vec2 place = creature.Position();
  creature.SetActive(false);
  if (isBee) Catch(place);
  SoundManager::PlaySFX(isBee ? "ui_pop_heart" : "mg_negative_fx");
  shout->SetText(ToLocalizedString(isBee ? "minigame_bee_caught" : "minigame_bee_scared"));
  shout->color = isBee ? theme::kYellow : theme::kWhite;
  // Near the sides the shout is held in: for a creature touched at x 300 it appears at 220.
  shout->SetPosition({std::clamp(place.x, -220.f, 220.f), place.y + 70});
  stage::Flash(shout->node());
}

void MiniGame::Catch(Vec2 place) {
  fxGoods->SetPosition(place);
  fxGoods->Play();
  // The index stays below kBeesToWin: a punch touches one creature at most, and OnReturning sets
  // gameFinished in the frame of the third catch.
  Node& bee = *caughtBees[catchCount++];
  bee.SetActive(true);
  // From the place of the catch the bee flies to the middle of its comb, the origin of its parent.
  bee.SetWorldPosition(place);
  tween::MoveLocal(bee, {}, 0.5f).SetEase(Ease::InOutCubic);
}

void MiniGame::OnReturning() {
  // This runs in each frame of the way back, and gameFinished lets the result through once. With
  // two bees caught and a punch left the game goes on; after the fourth punch it ends as soon as
  // the paw starts back, before it is home.
  if (gameFinished || (punchCount > 0 && catchCount < kBeesToWin)) return;
  gameFinished = true;
  ShowResult();
}

void MiniGame::ShowResult() {
  if (catchCount == kBeesToWin) {
    PopupManager::OpenPopup(Popup::Type::Roulette);
    SoundManager::PlaySFX("mg_positive_fx");
    SoundManager::PlaySFX("ui_sfx_firecracker");
    return;
  }
  failedRoot->Show(kDialogSeconds);
  buttonRetryFree->SetActive(PlayAllowance::kBee.HasFreePlay());
  buttonRetryAd->SetActive(!PlayAllowance::kBee.HasFreePlay());
}
