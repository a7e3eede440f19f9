/*
 * Runs one rat: its looks, its work on a toy and its hunger. Awake builds the bubble, the work
 * sign and the effects, and Initialize, which needs them, connects the rat to its prop and to
 * taps. StartTask begins a routine that works the task off step by step, hands the toy over and
 * then reports the rat free. A second routine checks once a second for hunger, which slows the
 * work and opens the rat to taps.
 */
#include "staff/rats/Employee.h"

#include "cats/Customer.h"
#include "core/GameMain.h"
#include "core/ResourceManager.h"
#include "core/util/Utils.h"
#include "data/PlayerDataManager.h"
#include "data/spec/SpecDataManager.h"
#include "staff/rats/PopupEmployee.h"
#include "staff/rats/ToolCreateEffect.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/SpriteButton.h"
#include "world/props/PropModel.h"

namespace {

constexpr int framePerSprite = 120;
constexpr float kFeverPace = 2;
constexpr float kHungryPace = 0.25f;
constexpr Vec2 kToyOffset{0, -0.25f};
// The bubble leans to the side, clear of the sign of the rat behind.
constexpr Vec2 kBubbleOffset{-1.05f, 1.25f};
constexpr float kBubbleTilt = 35;
constexpr Rect kTapArea{{-2.1f, -0.1f}, {1.15f, 2.5f}};

}  // namespace

void Employee::Awake() {
  Entity::Awake();
  // The rat is added to a node that already carries its prop, and it borrows the prop's collider
  // as its own tap area.
  propModel = node().Get<PropModel>();
  boxCollider = propModel->boxCollider;
  boxCollider->box = kTapArea;
  // The cheese is turned back by the angle of the bubble, -35 against 35, so it stays upright
  // inside the tilted bubble.
  bubble = &kit::InWorld(node(), kBubbleOffset,
                         kit::Bubble({kit::Picture("rat_cheese", 42).Rotated(-kBubbleTilt)}).Rotated(kBubbleTilt));
  bubble->name = "hungerBubble";
  BuildWorkSign();
  BuildEffects();
}

// Hangs from the front of the work place: the toy, and how far it has come.
void Employee::BuildWorkSign() {
  const View toy = kit::Picture("ui_circle", 54).With({kit::Picture({}, 38).As(FIELD(toolSprite))});
  const View bar = kit::Bar(theme::kYellow).Width(92).Bind(progress);
  workSign = &kit::InWorld(node(), {0, -0.15f}, kit::Row({toy, bar}).Spacing(-6), {Layer::FX, 0});
  workSign->name = "workSign";
}

void Employee::BuildEffects() {
  madeFX = &node().AddChild("madeFX", {0.2f, 1});
  madeFX->Add<ParticleSystem>(ParticleSystem::Settings{.sprites = {"cat_huff", "rat_shaving", "rat_star"},
                                                       .burst = 4,
                                                       .rate = 9,
                                                       .area = {50, 10},
                                                       .seconds = {0.5f, 0.8f},
                                                       .speed = {110, 190},
                                                       .degrees = {35, 145},
                                                       .scale = {0.7f, 1.1f},
                                                       .spin = {-240, 240},
                                                       .gravity = {0, -300}});
  feverFx = &node().AddChild("feverFx", {0, 1.7f});
  feverFx->Add<ParticleSystem>(ParticleSystem::Settings{.sprites = {"icon_bolt"},
                                                        .rate = 4,
                                                        .area = {130, 20},
                                                        .seconds = {0.7f, 1},
                                                        .speed = {50, 80},
                                                        .degrees = {85, 95},
                                                        .scale = {0.35f, 0.55f}});
}

// Work sign and bubble are put away first. The closing call then sets the state from the player's
// data, as no signal may have come yet.
void Employee::Initialize() {
  propModel->OnUpdateProp.Connect(this, &Employee::OnUpdateEmployee);
  node().Add<SpriteButton>().OnClick = [this] { OnClick(); };
  ShowWork(false);
  ShowHunger(false);
  OnUpdateEmployee();
}

void Employee::OnEnable() { StartRoutine(CheckMeals()); }

void Employee::OnUpdateEmployee() {
  const bool valid = Player().IsPurchased(propModel->id) && Player().GetEquippedDecorationData(propModel->id);
  SetActive(valid);
  // Both frames must be in place before SetState, which draws one of them at once. Level() can be
  // used here because valid has ruled out a missing decoration.
  if (valid) SpriteSequnces = {ResourceManager::GetRatSprite(Level(), 0), ResourceManager::GetRatSprite(Level(), 1)};
  // A rat at work keeps its task.
  SetState(!valid ? eState::None : State == eState::None ? eState::Wait : State);
}

// Call this only while a decoration is equipped at this place, since the result is used without a
// null check.
int Employee::Level() const { return Player().GetEquippedDecorationData(propModel->id)->index; }

void Employee::SetState(eState state) {
  State = state;
  ShowNextFrame();
}

void Employee::FixedUpdate() {
  if (--timeRemained <= 0) ShowNextFrame();
}

void Employee::ShowNextFrame() {
  // A running rat swaps between frames 0 and 1, and any other state rests on 0. Entering Run from
  // rest therefore shows frame 1 immediately, then changes every 120 fixed steps.
  frame = State == eState::Run ? 1 - frame : 0;
  spriteModel->sprite = SpriteSequnces[frame];
  timeRemained = framePerSprite;
}

void Employee::UpdateFeverFx() { feverFx->SetActive(fever()); }

void Employee::StartTask(Customer& customer) { StartRoutine(CreateTool(customer)); }

Routine Employee::CreateTool(Spawned<Customer> customer) {
  // Copied up front because the customer may be gone before the toy is finished.
  const int toolId = customer->ToolId;
  // The tutorial's toys are done in a moment.
  const auto taskSize =
      static_cast<float>(GamePlay().tutorialFinished ? RowOrZeros(SpecDataManager::GetToolSpec(toolId)).task_size : 1);
  toolSprite->SetSprite(ResourceManager::GetToolSprite(toolId));
  ShowWork(true);
  SetState(eState::Run);

  // A task of size zero skips the loop, so the division by taskSize below never meets a zero.
  for (float remainedTask = taskSize; remainedTask > 0;) {
    // The pace is worked out again at each step, so a fever, a meal or a new level counts from the
    // middle of a task.
    remainedTask -= WorkPerSecond() * Time::kFixedStep;
    // The last step can overshoot, and the clock must not go below 00:00. It shows the work left
    // rather than real time: a task of 60 starts at 01:00 but is over in 20 seconds at a pace of
    // 3.
    const TimeSpan left = TimeSpan::FromSeconds(std::max(remainedTask, 0.f));
    progress->Set(1 - remainedTask / taskSize, fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds()));
    co_await WaitFixedStep();
  }

  ShowWork(false);
  SetState(eState::Done);
  // The handle tests false once the customer has gone, and then the toy is simply dropped.
  if (customer) OnCreateTool(*customer);
  // Wait has to be set before the signal, because EmployeeController::UpdateTask looks for a rat
  // in that state and may give this one its next order straight away.
  SetState(eState::Wait);
  OnTaskFinished.Raise();
  if (Utils::RollPercent(Option("PROB_RAT_CREATE_TRASH_PER"))) SpawnTrash();
}

// The factors multiply: an efficiency of 1.5 becomes 3 in a fever, 0.375 while hungry, and 1.5 * 2
// * 0.25 = 0.75 with both.
float Employee::WorkPerSecond() const {
  const float efficiency = Player().GetEquippedDecorationData(propModel->id)->IncreaseEfficiency();
  return efficiency * (fever() ? kFeverPace : 1) * (hungry ? kHungryPace : 1);
}

void Employee::ShowWork(bool working) {
  madeFX->SetActive(working);
  workSign->SetActive(working);
  if (working) tween::PopIn(*workSign);
}

void Employee::OnCreateTool(Customer& customer) {
  CorePool()
      .Spawn<ToolCreateEffect>("FXToolCreated", *GameMain::Instance().fxRoot, customer.Position() + kToyOffset)
      .SetSprite(customer.ToolId);
  // The cat stays for as long as the toy effect lasts, then leaves the table.
  tween::After(customer, ToolCreateEffect::kSeconds, [&customer] { customer.ExitTable(true); });
}

void Employee::SpawnTrash() {
  if (static_cast<float>(Player().FootPrint()) >= Option("MIN_FOOT_TRASH_SPAWN")) {
    GameMain::Instance().SpawnTrash("lab");
  }
}

Routine Employee::CheckMeals() {
  // Hunger depends on the server time and the saved meals, so the first check waits until the game
  // is initialized.
  co_await WaitUntil([] { return GameMain::initialized; });
  for (;;) {
    ShowHunger(IsHungry());
    co_await WaitRealSeconds(1);
  }
}

bool Employee::IsHungry() const {
  // Meal records count from 1 and rats from 0, so rat 0 uses entry 1. This is a reference, so
  // filling in an empty entry below changes the saved data even though the method is const.
  Moment& lastMeal = GamePlay().employeeLastMealTime.at(employeeIndex + 1);
  // A new rat arrives fed.
  if (lastMeal.empty()) lastMeal = GameMain::ServerDateTime();
  return (GameMain::ServerDateTime() - *lastMeal).TotalSeconds() > Option("EMPLOYEE_HUNGRY_INTERVAL");
}

void Employee::ShowHunger(bool isHungry) {
  // The old flag is compared before it is overwritten. CheckMeals calls this every second, and the
  // bubble would otherwise pop each time.
  if (isHungry && !hungry) tween::PopIn(*bubble, 0.2f);
  hungry = isHungry;
  bubble->SetActive(hungry);
  boxCollider->SetEnabled(hungry);
}

// Looks at the meal time again instead of assuming success, so a window closed without paying
// leaves the rat hungry. A fed rat recovers at once, without waiting for the next check.
void Employee::OnSuccessToFeed() { ShowHunger(IsHungry()); }

void Employee::OnClick() {
  // The window reads these static members when it opens, so they are filled in before OpenPopup.
  // The price goes by level: level 3 uses the option COST_FOR_FEED_3.
  PopupEmployee::CostForFeed = OptionLong(fmt::format("COST_FOR_FEED_{}", Level()));
  PopupEmployee::ClickedEmployeeIndex = employeeIndex + 1;
  PopupEmployee::EmployeeSprite = SpriteSequnces[1];
  PopupManager::Get<PopupEmployee>().OnClosed.ConnectOnce(this, [this] { OnSuccessToFeed(); });
  PopupManager::OpenPopup(PopupEmployee::kType);
}
