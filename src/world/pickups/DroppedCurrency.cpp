/*
 * Runs a pickup from its drop to its counter. Drop takes one from the pool and InitSpawn sends it
 * hopping; Land then puts it on the field and into the store. OnInteract pays and starts the
 * flight that returns it to the pool, while Steal returns it unpaid. OnDisable undoes what Land
 * did, so a pickup can leave at any moment, even in the air. The pressed flag lets only one
 * collector or thief have it.
 */
#include "world/pickups/DroppedCurrency.h"

#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/util/TweenEx.h"
#include "data/PlayerDataManager.h"
#include "engine/base/Saturate.h"
#include "progression/tutorial/TutorialButton.h"
#include "progression/tutorial/TutorialModel.h"
#include "ui/hud/CurrencyEffects.h"
#include "ui/widgets/SpriteButton.h"
#include "world/EntityBound.h"
#include "world/pickups/DroppedCurrencyFieldData.h"

namespace {

constexpr Sorting kInFlight{Layer::FX, 1};
constexpr Sorting kLanded{Layer::FX, -1};
constexpr float kTapEdge = 1.4f;
constexpr int kTapPriority = 3;
constexpr float kSpriteScale = 0.8f;
constexpr float kAmountRise = 0.45f;

// By currency.
constexpr std::array kTemplates{"SoftCurrency", "FootPrintCurrency", "",
                                "ClamCurrency", "SeasonalCurrency",  "PassCurrency"};

// The first of the areas that holds the point, or else the hall.
const EntityBound& AreaAt(Vec2 point, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    if (EntityBound::Find(key).IsInBound(point)) return EntityBound::Find(key);
  }
  return EntityBound::Main();
}

template <class Filter>
DroppedCurrency* Nearest(Vec2 from, Filter accepts) {
  DroppedCurrency* nearest = nullptr;
  for (DroppedCurrency* pickup : DroppedCurrency::onField) {
    // A collected pickup stays in onField while its pulse plays, so it has to be passed over here.
    if (pickup->pressed || !accepts(*pickup)) continue;
    if (!nearest || Distance(from, pickup->Position()) < Distance(from, nearest->Position())) nearest = pickup;
  }
  return nearest;
}

}  // namespace

DroppedCurrency& DroppedCurrency::Take(CurrencyType type, int64_t amount, Vec2 position) {
  // The table is indexed by the enum's value, so its order must follow CurrencyType; a value past
  // its end makes at throw.
  auto& pickup = CorePool().Spawn<DroppedCurrency>(kTemplates.at(static_cast<size_t>(type)),
                                                   *GameMain::Instance().fxRoot, position, type);
  pickup.amount = amount;
  return pickup;
}

DroppedCurrency& DroppedCurrency::Drop(CurrencyType type, int64_t amount, Vec2 position, const EntityBound* bound,
                                       bool jump) {
  DroppedCurrency& pickup = Take(type, amount, position);
  // Must come before InitSpawn, which fills in a missing bound and clamps the hops to it.
  pickup.targetBound = bound;
  pickup.InitSpawn(jump);
  return pickup;
}

void DroppedCurrency::RestoreField() {
  for (DroppedCurrencyInfo& info : DroppedCurrencyFieldData::Get().heartOnFields) {
    // A record that already has its pickup is skipped, so a second call does not double the field.
    if (info.Root) continue;
    const Vec2 stored{info.position.x, info.position.y};
    const EntityBound& area = EntityBound::GetClosestBound(stored);
    // The record passes to the pickup at once, so that it is never missing from the store.
    info.Root = &Drop(static_cast<CurrencyType>(info.type), info.amount, area.Clamp(stored), &area);
  }
}

void DroppedCurrency::Awake() {
  node().sorting = kInFlight;
  shadow = &node().AddChild<SpriteRenderer>("shadow", "fx_pickup_shadow").node();
  shadow->position.y = -0.45f;
  spriteRenderer = &node().AddChild<SpriteRenderer>("sprite");
  node().Add<BoxCollider>(Rect::Around({}, {kTapEdge, kTapEdge}), kTapPriority);
  node().Add<TutorialButton>();
  node().Add<SpriteButton>().OnClick = [this] { OnClick(); };
}

// In the air it sways; on the field it bobs and, now and then, beats like a heart to catch the eye.
void DroppedCurrency::Update() {
  constexpr float kBeatEvery = 2.6f;
  constexpr float kBeatLength = 0.35f;
  // InitSpawn sets landedAt as well, so in the air this is the time since the drop.
  const auto age = static_cast<float>(Time::Now() - landedAt);
  // The clamp confines the beat to the first 0.35 seconds of every 2.6. At an age of 0.175 the
  // sine is 1 and the sprite is 12 percent larger; from 0.35 on the clamp holds it at about 0
  // until the next round.
  const float beat = std::sin(std::numbers::pi_v<float> * Clamp01(std::fmod(age, kBeatEvery) / kBeatLength));
  Node& body = spriteRenderer->node();
  // Both movements start from zero, so the sprite does not jerk at the drop or the landing. Only
  // the sprite's node moves, leaving the outer one to the hops.
  body.position.y = spawned ? 0.05f * (1 - std::cos(age * 3)) : 0;
  body.rotation = spawned ? 0 : 14 * std::sin(age * 9);
  body.SetScale(kSpriteScale * (spawned ? 1 + 0.12f * beat : 1));
}

void DroppedCurrency::InitSpawn(bool jump) {
  // A pickup from the pool still carries the state of its last use: pressed is set, and the shadow
  // and sorting are those of a landed one.
  pressed = false;
  landedAt = Time::Now();
  spriteRenderer->sprite = ResourceManager::Icon(currencyType);
  spriteRenderer->node().SetScale(kSpriteScale);
  shadow->SetActive(false);
  node().sorting = kInFlight;
  if (!targetBound) targetBound = &AreaAt(Position(), {"main", "lab", "park", "park_2"});

  dropSequence = tween::Sequence(*this);
  // Before play starts there are no hops: the pickup stays where it was put and lands after a
  // second.
  if (isEalrySpawn) {
    dropSequence.AppendInterval(1);
  } else {
    tween::PopIn(node(), 0.12f);
    if (jump) AppendHops();
  }
  dropSequence.OnComplete([this] { Land(); });
  lastDropped = this;
  JoinTutorial();
}

void DroppedCurrency::AppendHops() {
  const Vec2 direction = Random::InsideUnitCircle().Normalized();
  const Vec2 stride = direction * Random::Range(1.2f, 2.f);
  const auto hop = [&](Vec2 offset, float height, float seconds) {
    // The position is read while the sequence is being built, so both hops are measured from the
    // drop point. With a stride of 2 the first ends 2 units away and the second at 2.2, a short
    // last bounce, unless the bound cuts them off.
    dropSequence.Append(tween::Jump(node(), targetBound->Clamp(Position() + offset), height, 1, seconds));
  };
  hop(stride, Random::Range(1.25f, 1.7f), Random::Range(1.f, 1.21f));
  hop(stride * 1.1f, Random::Range(0.25f, 0.26f), Random::Range(0.5f, 0.6f));
}

void DroppedCurrency::JoinTutorial() {
  // Only the first heart: each one more would start the lesson again, over the pages that follow it.
  const bool isLesson = !GamePlay().tutorialFinished && TutorialModel::lastTutorialKey == "tutorial_5" &&
                        !TutorialModel::Asked("tutorial_6");
  // Set at every spawn, because a reused pickup may still hold the lesson's key.
  node().Get<TutorialButton>()->SetKey(isLesson ? "dropped_heart" : "");
  if (isLesson) GameEventManager::Send(DialogueEvent::START_DIALOGUE, "tutorial_6");
}

void DroppedCurrency::Land() {
  // The flag and the place in onField go together: OnDisable looks at the flag to know whether
  // there is an entry to remove.
  spawned = true;
  landedAt = Time::Now();
  onField.push_back(this);
  DroppedCurrencyFieldData::Get().Store(*this);
  node().sorting = kLanded;
  shadow->SetActive(true);
}

void DroppedCurrency::OnClick() {
  if (pressed || Input::IsPointerOverUI()) return;
  SoundManager::PlaySFX("ui_get_currency");
  OnInteract();
}

void DroppedCurrency::OnInteract() {
  // Taps, CleanAll and other callers may reach the same pickup; only the first gets past this
  // line, so it pays once.
  if (std::exchange(pressed, true)) return;
  // Otherwise a pickup caught in the air would still land and join the field after it was paid
  // out.
  dropSequence.Kill();
  // A heart of 30 pays 60. The sum stops at the largest value instead of overflowing.
  const int64_t granted = currencyType == CurrencyType::Heart ? SaturateAdd(amount, amount) : amount;
  CurrencyTextEffect::Show(granted, Position() + Vec2{0, kAmountRise});
  TweenEx::Pulse(*this, node(), 1.2f).OnComplete([this] { FlyToCounter(); });
  // The event carries an int, so a larger amount is cut to INT_MAX there, while the player
  // receives all of it.
  GameEventManager::Send(WorldEvent::GET_CURRENCY, currencyType, static_cast<int>(std::min<int64_t>(granted, INT_MAX)));
  Player().AddCurrency(currencyType, granted);
  if (!GamePlay().tutorialFinished) node().Get<TutorialButton>()->OnClickButton();
}

void DroppedCurrency::FlyToCounter() {
  CurrencyGetEffect::Show(currencyType, spriteRenderer->sprite, Position());
  CorePool().Despawn(node());
}

void DroppedCurrency::Steal() {
  // One that is already collected is left alone, as its own flight will return it to the pool.
  if (!std::exchange(pressed, true)) CorePool().Despawn(node());
}

void DroppedCurrency::OnDisable() {
  if (std::exchange(spawned, false)) std::erase(onField, this);
  dropSequence.Kill();
  DroppedCurrencyFieldData::Get().Release(*this);
  // Cleared so that the next use of this object does not inherit the area of this one.
  targetBound = nullptr;
}

void DroppedCurrency::UpdateBound() {
  // Goes by where the pickup is now, and unlike InitSpawn also knows the beach and the clam area.
  targetBound = &AreaAt(Position(), {"main", "lab", "park", "park_2", "beach", "clam"});
}

DroppedCurrency* DroppedCurrency::NereastDroppedCurrency(Vec2 from, CurrencyType type) {
  return Nearest(from, [type](const DroppedCurrency& pickup) { return pickup.currencyType == type; });
}

DroppedCurrency* DroppedCurrency::NereastDroppedCurrency(Vec2 from, const EntityBound& bound) {
  return Nearest(from, [&bound](const DroppedCurrency& pickup) { return bound.IsInBound(pickup.Position()); });
}

void DroppedCurrency::CleanAll() {
  // The list is emptied first and the loop walks the old contents, so nothing that changes onField
  // on the way can upset it.
  for (DroppedCurrency* pickup : std::exchange(onField, {})) pickup->OnInteract();
}
