/*
 * Shows the plant of one pot and runs its cycle on the saved record that Plant reads and writes.
 * UpdateModel draws the plant and restarts the CheckFinished routine, which counts a spell of
 * growth down and ends in a bubble or a dead plant. A tap goes through OnClick, which picks the
 * action from the stage and the timer. Whatever changes the record must be followed by
 * RestartCheck or UpdateModel, because the routine chooses its ending from the stage it finds when
 * the countdown is over.
 */
#include "world/garden/Flower.h"

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/util/Countdown.h"
#include "core/util/Utils.h"
#include "data/PlayerDataManager.h"
#include "data/spec/Options.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/SpriteButton.h"
#include "world/EntityBound.h"
#include "world/WorldCamera.h"
#include "world/garden/PopupFlowerRebirth.h"
#include "world/garden/PopupFlowerSkip.h"
#include "world/garden/WateringEffect.h"
#include "world/pickups/DroppedCurrency.h"
#include "world/pickups/ItemDrop.h"
#include "world/props/PropMarker.h"

namespace {

using Stage = Plant::Stage;

// Both are under the pot: over the plant they would lie behind the menu buttons.
constexpr Vec2 kBubbleOffset{0, -0.6f};
constexpr Vec2 kCountdownOffset{0, -1.3f};
// The pot and the countdown under it take the plant's taps too.
constexpr Rect kPotArea = Rect::Around({0, -0.8f}, {1.7f, 1.6f});
constexpr Vec2 kDropOffset{0, 0.5f};
constexpr float kSmallestHarvest = 2;
constexpr float kCameraSeconds = 0.7f;

}  // namespace

void Flower::Awake() {
  PropModel::Awake();
  iconRoot = &node().AddChild<PropMarker>("iconRoot");
  iconRoot->HangFrom(kBubbleOffset);
  const View countdown = kit::Words({}, theme::OneLine(theme::Sized(theme::kSmall, 18))).As(FIELD(remainedTime));
  remainedTimeRoot =
      &kit::InWorld(node(), kCountdownOffset, kit::Stack({countdown}).Background("ui_pill_outlined").Size(108, 36));
  watering = &node().AddChild<WateringEffect>("watering");
  node().Add<SpriteButton>().OnClick = [this] { OnClick(); };
  GamePlayData::OnFlowerPotRemainTimeChanged.Connect(this, &Flower::UpdateModel);
}

void Flower::UpdateModel() {
  const bool purchased = BeginRefresh();
  // Read before Show can change it: AnimateArrival treats a plant that replaces another
  // differently from the first one in a pot.
  const bool wasVisible = node().ActiveSelf();
  Show(Worn() != nullptr);
  if (Worn()) {
    purchased ? AnimateArrival(wasVisible) : ShowPlant();
    RestartCheck();
  }
  OnUpdateProp.Raise();
}

void Flower::ShowPlant() {
  plant.GetStage() == Stage::Dead ? ShowSprite("plant_dead") : ShowLevel(*Worn());
  boxCollider->box = boxCollider->box.Union(kPotArea);
}

void Flower::AnimateArrival(bool wasVisible) {
  const auto arrive = [this] {
    ShowPlant();
    SpawnFX();
  };
  const bool inView = WorldCamera::X == static_cast<int>(boundType);
  // If the camera is elsewhere and a plant already stands here, the old picture keeps its size
  // until the camera has come and arrive swaps it. In the other cases the node grows from nothing.
  if (inView || !wasVisible) node().SetScale(0);
  const Tween animation = tween::Sequence(node());
  if (inView) {
    arrive();
  } else {
    WorldCamera::SetForceX(static_cast<int>(boundType));
    animation.AppendInterval(kCameraSeconds).AppendCallback(arrive);
  }
  if (wasVisible) {
    animation.Append(tween::Scale(node(), firstScale * 1.1f, 0.25f).SetEase(Ease::OutBack))
        .Append(tween::Scale(node(), firstScale, 0.25f).SetEase(Ease::InCirc));
  } else {
    animation.Append(tween::Scale(node(), firstScale, 0.5f).SetEase(Ease::OutBack));
  }
}

void Flower::RestartCheck() {
  // The old routine has to go first. One still waiting for water would outlive the watering and,
  // some time after the new spell, mark the watered plant dead.
  updateRoutine.Stop();
  updateRoutine = StartRoutine(CheckFinished());
}

Routine Flower::CheckFinished() {
  iconRoot->Set(false);
  // A pot without a timer, as Repair::Finish leaves it, starts its spell here in the stage it
  // already has.
  if (!plant.HasTimer()) plant.Grow(plant.GetStage());
  remainedTimeRoot->SetActive(true);
  while (plant.Growing()) {
    remainedTime->SetText(CountdownWithoutDays(plant.Remaining()));
    co_await WaitSeconds(1);
  }
  remainedTimeRoot->SetActive(false);

  // A ripe plant does not wither: the routine ends here, and the bubble stays until the harvest
  // restarts it.
  if (plant.Ripe()) {
    iconRoot->Set(true, ResourceManager::GetItemSprite(Worn()->index));
    co_return;
  }
  // The time since the spell ended is -Remaining(), so time away from the game counts too. With a
  // limit of 100 seconds, a plant dry for 30 has 70 left, and one dry for 200 dies without a wait.
  if (plant.GetStage() == Stage::Unwatered) {
    iconRoot->Set(true, "icon_water");
    while (-plant.Remaining() < TimeSpan::FromSeconds(Option("SEC_AFTER_PLANT_DEAD"))) co_await WaitSeconds(1);
    plant.SetStage(Stage::Dead);
    iconRoot->Set(false);
  }
  ShowPlant();
}

template <class Window>
void Flower::OpenWindow() {
  // Both are set before the window opens, since PopupFlowerSkip reads PotIndex for its price while
  // opening.
  Window::PotIndex = PotIndex;
  Window::onAction = [this] { UpdateModel(); };
  PopupManager::OpenPopup(Window::kType);
}

void Flower::OnClick() {
  if (!plant.HasTimer()) return;
  if (plant.GetStage() == Stage::Dead) {
    if (!plant.Growing()) OpenWindow<PopupFlowerRebirth>();
  } else if (plant.Growing()) {
    PopupManager::Get<PopupFlowerSkip>().SetImage(spriteRenderer->sprite);
    OpenWindow<PopupFlowerSkip>();
  } else {
    plant.Ripe() ? Harvest() : Water();
  }
}

void Flower::Water() {
  plant.Grow(Stage::Watered);
  RestartCheck();
  watering->Play();
}

void Flower::Harvest() {
  plant.Grow(Stage::Unwatered);
  RestartCheck();
  SoundManager::PlaySFX("ui_pop_heart");
  const Vec2 from = Position() + kDropOffset;
  if (Utils::RollPercent(Option("CHANCE_FOOT_PRINT"))) {
    DroppedCurrency::Drop(CurrencyType::FootPrint, 1, from, &EntityBound::Park());
  }
  // A new draw before every drop, which makes large harvests rare.
  const float most = std::max(kSmallestHarvest, Option("FLOWER_SPAWN_COUNT"));
  // With most at 5, the draw always beats 0 and 1, beats 4 only now and then, and cannot beat 5,
  // so the harvest is two to five items. With most at 2 it is exactly two.
  for (int count = 0; Random::Range(kSmallestHarvest, most) > static_cast<float>(count); ++count) {
    ItemDrop::Drop(Worn()->index, from);
  }
}
