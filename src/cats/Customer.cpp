/*
 * Runs a cat's visit from its place in the line to its despawning. SetTable starts TakeSeat, which
 * ends in an order or an angry exit; a click on the order then either starts the toy or sends the
 * cat away. Both kinds of exit go through ExitTable, which frees the seat and starts the walk out.
 * `table` marks a cat that holds a seat and `isWaiting` one whose order can be clicked. Cats are
 * pooled, so InitializeEntity has to clear what the last visit left.
 */
#include "cats/Customer.h"

#include "cats/FirstMeeting.h"
#include "core/GameMain.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/util/Utils.h"
#include "data/PlayerDataManager.h"
#include "data/spec/SpecDataManager.h"
#include "guests/Cucumber.h"
#include "progression/events/PeriodicEventManager.h"
#include "progression/tutorial/TutorialButton.h"
#include "progression/tutorial/TutorialModel.h"
#include "ui/hud/GameUIManager.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Theme.h"
#include "ui/widgets/SpriteButton.h"
#include "world/EntityBound.h"
#include "world/pickups/DroppedCurrency.h"
#include "world/props/Table.h"
#include "world/trash/TrashController.h"

namespace {

constexpr Vec2 kSeatOffset{0, -0.5f};
constexpr Vec2 kDropOffset{0, 0.5f};
constexpr Rect kBodyArea{{-0.9f, -0.2f}, {0.9f, 1.8f}};
constexpr Rect kBubbleArea{{-1.1f, 0}, {1.1f, 1.85f}};
constexpr float kBubbleScale = 0.8f;
constexpr Sorting kBubbleSorting{Layer::FX, 1};
// A shorter walk is only a shuffle.
constexpr float kShortestWalkSeconds = 0.1f;
constexpr float kSeasonalDropPercent = 10;

// Cats take a moment before they do anything.
Wait Hesitate() { return WaitSeconds(Random::Range(0.1f, 0.4f)); }

}  // namespace

void Customer::Awake() {
  CatEntity::Awake();
  // Body and bubble share one list, so that SetColliders turns both on and off together.
  boxColliders.push_back(&node().Add<BoxCollider>(kBodyArea, 1));
  node().Add<SpriteButton>().OnClick = [this] { OnClick(); };
  tutorialButton = &node().Add<TutorialButton>();
  BuildBubble();
  BuildAngryEffect();
}

void Customer::BuildBubble() {
  const View missing = kit::Picture("cat_toy_missing").CenteredAt(anchor::kTopRight, {-8, -8}).As(FIELD(notiNegative));
  bubbleRoot = &kit::InWorld(node(), {}, kit::Bubble({kit::Picture({}, 70).As(FIELD(bubbleContent))}).With({missing}),
                             kBubbleSorting);
  bubbleRoot->name = "bubbleRoot";
  boxColliders.push_back(&bubbleRoot->Add<BoxCollider>(kBubbleArea, 2));
}

void Customer::BuildAngryEffect() {
  fxNegative = &node().AddChild("fxNegative");
  fxNegative->Add<ParticleSystem>(ParticleSystem::Settings{.sprites = {"cat_huff"},
                                                           .burst = 2,
                                                           .rate = 2.5f,
                                                           .seconds = {0.6f, 0.8f},
                                                           .speed = {45, 60},
                                                           .degrees = {30, 110},
                                                           .scale = {0.6f, 0.8f},
                                                           .endScale = 1.6f});
  fxNegative->AddChild<SpriteRenderer>("mark", "icon_angry").node().SetScale(0.65f);
}

void Customer::InitializeEntity() {
  table = nullptr;
  CurrentEntityBound = &EntityBound::Main();
  StopWaiting();
  OnLossFocus();
  fxNegative->SetActive(false);
  CatEntity::InitializeEntity();

  // Measured only after the base class has put on this life's skin, so that the effects fit it. A
  // body 2 wide with its top at 1.8 gets the huff at (0.9, 1.65) and the bubble at 1.7.
  const Rect body = spriteModel->Bounds();
  fxNegative->position = {0.45f * body.Size().x, body.max.y - 0.15f};
  bubbleRoot->position = {0, body.max.y - 0.1f};
}

void Customer::WalkToSlot(Vec2 slot) {
  lineWalk.Kill();
  // At speed 2, a slot 0.1 away takes 0.05 seconds and keeps the present state; one 1 away takes
  // 0.5 and shows the walk.
  if (Distance(Position(), slot) / Speed() > kShortestWalkSeconds) SetState(CatState::Move);
  lineWalk = WalkTo(slot).OnComplete([this] { SetState(CatState::Idle); });
}

void Customer::SetTable(Table& seat) {
  // A line walk left running would pull against the walk to the table, and its end would set Idle
  // on the way.
  lineWalk.Kill();
  table = &seat;
  // Taken before the cat sets off, so the seat counts as used during the walk; ExitTable gives it
  // back.
  table->InUse = true;
  StartRoutine(TakeSeat());
}

Routine Customer::TakeSeat() {
  SetState(CatState::Move);
  // A cat above the door point passes through the door first; one level with it or below goes
  // straight to its seat.
  if (Position().y > GameMain::doorPoint.y) co_await WalkTo(GameMain::doorPoint);
  co_await WalkTo(table->root + kSeatOffset);
  SetState(CatState::Idle);
  co_await Hesitate();

  // Looked at only once the cat sits and has hesitated, so a cucumber or dirt that came during its
  // walk counts too. The cucumber goes first, and a cat that stays for its order ignores both.
  if (Cucumber::exist && !staysForItsOrder) {
    ExitByCucumber();
  } else if (TrashController::isDirty() && !staysForItsOrder) {
    ExitByTrash();
  } else {
    ShowOrder();
  }
}

void Customer::ShowOrder() {
  isWaiting = true;
  OnOrderShown.Raise(*this);
  SetColliders(true);
  bubbleRoot->SetActive(true);
  tween::PopIn(*bubbleRoot, 0.2f, kBubbleScale);
  bubbleContent->SetSprite(ResourceManager::GetToolSprite(ToolId));
  UpdateNotiIcon();
}

void Customer::UpdateNotiIcon() { notiNegative->SetActive(!Player().IsToolExist(ToolId)); }

void Customer::OnClick() {
  // No rat could make the toy yet.
  const bool tooEarly =
      TutorialModel::lastTutorialKey == "tutorial_2" || TutorialModel::lastTutorialKey == "tutorial_3";
  if (!isWaiting || tooEarly) return;

  // Asked again at the click, since the toys owned may have changed after the bubble's mark was
  // set.
  if (!Player().IsToolExist(ToolId)) {
    ExitAngry(Localized("local_53", RowOrZeros(SpecDataManager::GetToolSpec(ToolId)).name()), 2);
    return;
  }
  MeetCat(CatId);
  HideOrder();
  tutorialButton->OnClickButton();
}

void Customer::HideOrder() {
  // Clears isWaiting before the toy is requested, so a second click on the same order stops at the
  // guard in OnClick.
  StopWaiting();
  SoundManager::PlaySFX("ui_customer_positive");
  tween::Sequence(*this)
      .Append(tween::Scale(node(), {1.12f, 0.88f}, 0.07f))
      .Append(tween::Scale(node(), 1, 0.25f).SetEase(Ease::OutBack));
  GameMain::Instance().CreateTool(*this);
}

void Customer::StopWaiting() {
  isWaiting = false;
  SetColliders(false);
  bubbleRoot->SetActive(false);
}

void Customer::SetColliders(bool enabled) {
  for (BoxCollider* collider : boxColliders) collider->SetEnabled(enabled);
}

void Customer::ExitByCucumber() { ExitAngry(Localized("local_27"), 1); }
void Customer::ExitByTrash() { ExitAngry(Localized("local_54"), 1); }

void Customer::ExitAngry(const std::string& alert, float seconds) {
  StopWaiting();
  fxNegative->SetActive(true);
  tween::PopIn(*fxNegative);
  ExitTable(false);
  GameUIManager::ShowHallAlert(alert, seconds);
}

void Customer::ExitTable(bool served) {
  // Without a seat there is nothing to leave. As the next line clears `table`, a repeated call
  // neither counts the visit twice nor starts a second walk out.
  if (!table) return;
  std::exchange(table, nullptr)->InUse = false;
  SetState(CatState::Move);
  GameMain::Instance().OnCustomerExit(*this);
  if (served) {
    GamePlay().AddDailyVisitCount(1);
    GamePlay().AddCumulativeCustomerVisit(1);
    // Paying runs beside the walk out, and each hesitates for its own random time, so the hearts
    // may drop just before or just after the cat sets off.
    StartRoutine([this]() -> Routine {
      co_await Hesitate();
      SpawnSoftCurrency();
    });
  } else {
    SoundManager::PlaySFX("ui_cat_exit");
  }
  StartRoutine([this, served]() -> Routine {
    co_await Hesitate();
    if (served) co_await Stroll();
    // A served cat heads for the exact door point, an angry one up to 0.05 to either side of it.
    co_await WalkTo(GameMain::doorPoint + Vec2{served ? 0 : Random::Range(-0.05f, 0.05f), 0});
    co_await WalkTo(GameMain::customerSpawnStartPoint);
    // Comes last, because a despawned cat may be given a new life.
    GameMain::Instance().DespawnCustomer(*this);
  });
}

void Customer::OnGetFocus() {
  // Cat and bubble are lifted to the UI layer together; OnLossFocus has to put both back, and
  // InitializeEntity calls it in case the last life ended in focus.
  node().sorting = {Layer::UI, theme::order::kAboveShade};
  bubbleRoot->sorting = {Layer::UI, 999};
}

void Customer::OnLossFocus() {
  node().sorting = Sorting{};
  bubbleRoot->sorting = kBubbleSorting;
}

void Customer::SpawnSoftCurrency() {
  ToolData* tool = Player().GetTool(ToolId);
  // An income of 12 and an increase of 3 drop 15 hearts; without the toy only the increase is
  // left. Income is read before AddExp, so this payment does not reflect the experience that it
  // earns.
  SpawnPickup(CurrencyType::Heart, (tool ? tool->Income() : 0) + Player().HeartIncrease());
  if (tool) tool->AddExp();
  // The roll is made only after the tutorial, and the event is asked about only when the roll
  // succeeds.
  if (GamePlay().tutorialFinished && Utils::RollPercent(kSeasonalDropPercent) &&
      PeriodicEventManager::VisitorsBringPoints()) {
    SpawnPickup(CurrencyType::SeasonalPoint, 1);
  }
}

void Customer::SpawnPickup(CurrencyType type, int64_t amount) {
  SoundManager::PlaySFX("ui_pop_heart");
  // The drop gets the area that the cat is in now, which is the facility's during Enjoy and the
  // main one otherwise.
  DroppedCurrency::Drop(type, amount, Position() + kDropOffset, CurrentEntityBound);
}
