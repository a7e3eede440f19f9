#include "progression/tutorial/TutorialView.h"
#include "progression/tutorial/TutorialButton.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/Popup.h"
#include "world/characters/Entity.h"
#include "world/props/PropModel.h"

namespace {

// How far from the middle of the screen the message may reach.
constexpr float kMessageLimit = 350;
// Between the target and the message.
constexpr float kMessageGap = 22;
// How much farther it may go, by steps, to hide less; each unit farther costs as much as hiding this part of a label.
constexpr float kMessageDrift = 240;
constexpr float kMessageStep = 40;
constexpr float kDriftCost = 0.003f;
constexpr float kCountersHeight = 95;
// Where it touches when nowhere is free, from the target's middle, in parts of the target's size.
constexpr Vec2 kFingerSpot{0.33f, -0.15f};
constexpr float kFingerLength = 130;
constexpr float kFingerSideways = 50;
// Kept clear around the labels near the target.
constexpr float kLabelMargin = 4;
constexpr float kFingerReach = 160;
// The ring reaches as far as it may without touching a label or the message, up to its full size; where it would have
// to be smaller still, the finger touches elsewhere.
constexpr float kRingLargest = 58;
constexpr float kRingSmallest = 18;
// A target that moves less than this keeps its overlay where it is, relative to it. Something in the world breathes and
// bobs as it stands.
constexpr float kSettled = 1;
constexpr float kSettledInWorld = 12;

// What a message may hide, as much as it matters: letters most, and small pictures such as badges, wherever they are,
// as much; larger pictures, characters and props of the world less.
constexpr float kPictureWeight = 0.5f;
constexpr float kBadgeEdge = 60;
constexpr float kPropWeight = 0.4f;
// What the player has just tapped matters more than any label.
constexpr float kJustTappedWeight = 2;
// What belongs to other things in the window still matters, if less.
constexpr float kFarthestKin = 0.25f;

// The glove as seen from its fingertip, before it is turned: the finger and then the palm, as round patches along the
// line to the wrist, the knuckles of the bent fingers beside it, and the cuff, while it presses and while it is lifted.
struct Patch {
  Vec2 centre;
  float radius;
};
constexpr Vec2 kTowardsWrist{0.53f, -0.85f};
constexpr std::array kGlove{Patch{kTowardsWrist * 5, 11}, Patch{kTowardsWrist * 20, 10}, Patch{kTowardsWrist * 38, 14},
                            Patch{{42, -15}, 10},         Patch{{58, -13}, 10},          Patch{{74, -18}, 10},
                            Patch{{70, -62}, 14},         Patch{kTowardsWrist * 66, 42}};

struct Pose {
  float side;
  float rotation;
};
// Upright, then lying towards the side, then the same from the left.
constexpr std::array kPoses{Pose{1, 0}, Pose{1, kFingerSideways}, Pose{-1, 0}, Pose{-1, -kFingerSideways}};
// Where on the target the fingertip may rest, in parts of its size, in order of preference.
constexpr std::array<Vec2, 21> kSpots{
    {{0.5f, 0.5f},  {0.5f, 0.7f},  {0.5f, 0.3f},   {0.7f, 0.5f},   {0.3f, 0.5f},   {0.7f, 0.75f},  {0.3f, 0.75f},
     {0.85f, 0.5f}, {0.15f, 0.5f}, {0.85f, 0.85f}, {0.15f, 0.85f}, {0.92f, 0.5f},  {0.08f, 0.5f},  {0.5f, 0.9f},
     {0.5f, 0.1f},  {0.7f, 0.15f}, {0.3f, 0.15f},  {0.85f, 0.15f}, {0.15f, 0.15f}, {0.92f, 0.15f}, {0.08f, 0.15f}}};

bool Touches(const Patch& patch, const Rect& rect) {
  return Distance(rect.Clamp(patch.centre), patch.centre) < patch.radius;
}

// Whether the glove, resting on a spot in a pose, keeps off the rectangles and within the screen.
bool Fits(Vec2 tip, Pose pose, Vec2 lifted, std::span<const Rect> avoided) {
  const Rect screen = Screen::CanvasRect();
  for (const Vec2 raised : {Vec2{}, lifted / 2, lifted}) {
    const Affine glove = Affine::From(tip, pose.rotation, {pose.side, 1});
    for (const Patch& local : kGlove) {
      const Patch patch{glove * (local.centre + raised), local.radius};
      // The hand may come in from the edge of the screen, but its finger is seen whole.
      if (!screen.Grown(&local == &kGlove.back() ? 0 : -patch.radius).Contains(patch.centre)) return false;
      if (std::ranges::any_of(avoided, [&](const Rect& rect) { return Touches(patch, rect); })) return false;
    }
  }
  return true;
}

// How far a point is from the nearest of the rectangles.
float RoomAround(Vec2 point, std::span<const Rect> avoided) {
  float room = std::numeric_limits<float>::max();
  for (const Rect& rect : avoided) room = std::min(room, Distance(rect.Clamp(point), point));
  return room;
}

float Area(const Rect& rect) { return rect.Empty() ? 0 : rect.Size().x * rect.Size().y; }

template <class Visit>
void ForEachShownText(Node& node, const Visit& visit) {
  ForEachShown(node, [&](Node& shown) {
    if (Text* text = shown.Get<Text>(); text && text->Enabled() && !text->text().empty()) visit(*text);
  });
}

// Something that the message would rather leave in sight, and how much that matters. A label or a badge hidden in part
// cannot be read at all; of a larger picture, what is left still shows what it is.
struct Sight {
  Rect rect;
  float weight;
  bool whole = false;
};

Rect OnCanvas(const Node& node, const Rect& local) {
  const Rect world = node.WorldTransform().Bounds(local);
  return {Camera::Main()->WorldToCanvas(world.min), Camera::Main()->WorldToCanvas(world.max)};
}

// In the world: the characters, and the props less.
std::vector<Sight> WorldSights(const Node& target) {
  std::vector<Sight> sights;
  if (!Camera::Main()) return sights;
  const auto add = [&](const Node& node, const SpriteRenderer* picture, float weight) {
    if (&node == &target || !picture || !picture->ActiveAndEnabled() || !node.ActiveInHierarchy()) return;
    sights.push_back({OnCanvas(picture->node(), picture->Bounds()), weight});
  };
  // Of the world alone, which is far smaller than the scene with its windows.
  const Node* world = &target;
  while (world->parent() && world->parent()->parent() && world->parent()->parent()->parent()) world = world->parent();
  for (const Entity* character : world->GetAll<Entity>()) add(character->node(), character->spriteModel, 1);
  for (const PropModel* prop : world->GetAll<PropModel>()) add(prop->node(), prop->spriteRenderer, kPropWeight);
  // The words that stand in the world, such as the timers over the pots, are read as those of a window are.
  ForEachShownText(const_cast<Node&>(*world), [&](Text& text) {
    if (text.node().IsUnder(target)) return;
    const Rect ink = text.InkRect();
    sights.push_back({{Camera::Main()->WorldToCanvas(ink.min), Camera::Main()->WorldToCanvas(ink.max)}, 1, true});
  });
  return sights;
}

// In the window that holds the target, or on its canvas, or on the interface over a target in the world: the labels and
// the pictures. What is said of the target itself, such as the heading of its group or the lines above its button,
// counts more than what stands farther off.
std::vector<Sight> WindowSights(const Node* target, const Node& window) {
  std::vector<Sight> sights;
  const auto kinship = [&](const Node& node) {
    if (!target) return 1.f;
    float share = 1;
    for (const Node* around = target->parent(); around && !node.IsUnder(*around); around = around->parent()) {
      share /= 2;
    }
    return std::max(share, kFarthestKin);
  };
  ForEachShown(const_cast<Node&>(window), [&](Node& node) {
    if (target && (&node == target || node.IsUnder(*target))) return;
    if (Text* text = node.Get<Text>(); text && text->Enabled() && !text->text().empty()) {
      sights.push_back({text->InkRect().Grown(kit::kTightGap), kinship(node), true});
    }
    const Image* image = node.Get<Image>();
    if (!image || !image->Enabled() || !image->sprite() || image->sprite().Border().Total() != Vec2{}) return;
    const Rect rect = node.WorldRect();
    const bool badge = std::max(rect.Size().x, rect.Size().y) <= kBadgeEdge;
    sights.push_back({rect, badge ? 1 : kinship(node) * kPictureWeight, badge});
  });
  return sights;
}

// How much of what matters the message would hide there, each thing by the part of it that is hidden.
float Hidden(const Rect& message, std::span<const Sight> sights) {
  float hidden = 0;
  for (const Sight& sight : sights) {
    const float area = Area(sight.rect);
    const float covered = Area(sight.rect.Intersection(message));
    if (area > 0 && covered > 0) hidden += sight.weight * (sight.whole ? 1 : covered / area);
  }
  return hidden;
}

}  // namespace

struct TutorialView::FingerPlace {
  // From the target's middle.
  Vec2 offset;
  float side;
  float rotation;
  float ringReach;
};

void TutorialView::Place() {
  const Rect rect = TargetRect();
  const Vec2 messageSize = msgRect->Size();
  const float still = target && target->isWorldObject() ? kSettledInWorld : kSettled;
  const bool settled = Distance(rect.min, placedFor.min) < still && Distance(rect.max, placedFor.max) < still &&
                       messageSize == placedMessage;
  root->position = rect.Center();
  if (settled) return;
  placedFor = rect;
  placedMessage = messageSize;

  const std::vector<Rect> places = MessagePlaces(rect);
  const std::vector<Rect> labels = TargetLabels();
  const auto show = [&](const Rect& box) { msgRect->position = Vec2{box.Center().x, box.min.y} - root->position; };
  // The best place that leaves the finger room.
  for (const Rect& box : places) {
    if (const std::optional<FingerPlace> finger = FingerPlaceBy(rect, box, labels)) {
      show(box);
      return SetFinger(*finger);
    }
  }
  const Vec2 size = messageSize;
  const Rect below{{rect.Center().x - size.x / 2, rect.Center().y - kFingerLength - size.y},
                   {rect.Center().x + size.x / 2, rect.Center().y - kFingerLength}};
  const Rect box = places.empty() ? below : places.front();
  show(box);
  SetFinger(FingerPlaceBy(rect, box, labels).value_or(FingerPlaceOfLastResort(rect)));
}

// What the finger must leave readable: every label within its reach in the window that holds the target, such as the
// target's own, the other tabs of a row, the other cards of a grid and the headings of the groups.
std::vector<Rect> TutorialView::TargetLabels() const {
  std::vector<Rect> labels;
  if (!target || target->isWorldObject()) return labels;
  const Component* window = target->node().GetInParents<Popup>();
  if (!window) window = target->node().GetInParents<Canvas>();
  Node& around = window ? window->node() : target->node();
  const Rect reach = target->node().WorldRect().Grown(kFingerReach);
  ForEachShownText(around, [&](Text& text) {
    const Rect ink = text.InkRect();
    if (ink.Overlaps(reach)) labels.push_back(ink.Grown(kLabelMargin));
  });
  return labels;
}

// Above or below the target, over its middle, in line with one of its sides or over the screen's middle, up to some way
// farther off, or beside it; inside the screen, clear of the counters and inside the window that holds the target.
std::vector<Rect> TutorialView::MessagePlaces(const Rect& rect) const {
  const Vec2 size = msgRect->Size();
  const Rect screen = Screen::CanvasRect();
  Rect room{{std::max(screen.min.x, -kMessageLimit), screen.min.y},
            {std::min(screen.max.x, kMessageLimit), screen.max.y - kCountersHeight}};
  std::vector<Sight> sights;
  if (target && target->isWorldObject()) {
    sights = WorldSights(target->node());
    if (GameUIManager::Exists() && Hud().UICanvas) {
      const std::vector<Sight> interface = WindowSights(nullptr, Hud().UICanvas->node());
      sights.insert(sights.end(), interface.begin(), interface.end());
    }
  } else if (target) {
    const Component* window = target->node().GetInParents<Popup>();
    if (const Node* frame = window ? window->node().Find("popupRect") : nullptr) {
      room = room.Intersection(frame->WorldRect());
    }
    if (!window) window = target->node().GetInParents<Canvas>();
    if (window) sights = WindowSights(&target->node(), window->node());
    // The player's eyes are still on what they have just tapped, such as the tab that brought this page's target.
    if (!justTapped.Empty()) sights.push_back({justTapped, kJustTappedWeight, true});
  }
  const float left = room.min.x + size.x / 2;
  const float right = std::max(left, room.max.x - size.x / 2);
  const auto across = [&](float x) { return std::clamp(x, left, right); };
  struct Place {
    Rect box;
    float cost;
    // Of equal costs, the first tried wins.
    size_t order;
  };
  std::vector<Place> places;
  for (float away = 0; away <= kMessageDrift; away += kMessageStep) {
    for (const float bottom : {rect.max.y + kMessageGap + away, rect.min.y - kMessageGap - size.y - away}) {
      if (bottom < room.min.y || bottom + size.y > room.max.y) continue;
      for (const float x :
           {across(rect.Center().x), across(rect.min.x + size.x / 2), across(rect.max.x - size.x / 2), across(0)}) {
        const Rect box{{x - size.x / 2, bottom}, {x + size.x / 2, bottom + size.y}};
        if (std::ranges::any_of(places, [&](const Place& place) { return place.box == box; })) continue;
        places.push_back({box, Hidden(box, sights) + away * kDriftCost, places.size()});
      }
    }
  }
  // Beside it, where there is room.
  for (const float x : {rect.max.x + kMessageGap + size.x / 2, rect.min.x - kMessageGap - size.x / 2}) {
    for (const float bottom : {rect.max.y - size.y, rect.Center().y - size.y / 2, rect.min.y}) {
      const Rect box{{x - size.x / 2, bottom}, {x + size.x / 2, bottom + size.y}};
      if (room.Intersection(box) == box) places.push_back({box, Hidden(box, sights), places.size()});
    }
  }
  std::ranges::sort(places, {}, [](const Place& place) { return std::pair(place.cost, place.order); });
  std::vector<Rect> boxes;
  for (const Place& place : places) boxes.push_back(place.box);
  return boxes;
}

// The fingertip rests on the target, and the glove and its ring keep off the labels there and the message.
std::optional<TutorialView::FingerPlace> TutorialView::FingerPlaceBy(const Rect& rect, const Rect& message,
                                                                     std::span<const Rect> labels) const {
  std::vector<Rect> avoided(labels.begin(), labels.end());
  if (msgRect->ActiveSelf()) avoided.push_back(message);
  for (const Vec2 spot : kSpots) {
    const Vec2 tip = rect.min + rect.Size() * spot;
    const float room = RoomAround(tip, avoided);
    if (room < kRingSmallest) continue;
    for (const Pose pose : kPoses) {
      if (!Fits(tip, pose, kFingerLifted, avoided)) continue;
      return FingerPlace{tip - rect.Center(), pose.side, pose.rotation, std::min(room, kRingLargest)};
    }
  }
  return std::nullopt;
}

// Nowhere is free: the finger comes from the side where there is room for it, and touches without a ring.
TutorialView::FingerPlace TutorialView::FingerPlaceOfLastResort(const Rect& rect) const {
  const bool atBottom = rect.Center().y - Screen::CanvasRect().min.y < kFingerLength;
  const float side = atBottom && rect.Center().x > 0 ? -1 : 1;
  const Vec2 offset = target ? rect.Size() * kFingerSpot * Vec2{target->isWorldObject() ? 0 : side, 1} : Vec2{};
  return {offset, side, atBottom ? side * kFingerSideways : 0, 0};
}

void TutorialView::SetFinger(const FingerPlace& place) {
  const float ringRadius = ripple->Size().x / 2;
  ringScale = ringRadius > 0 ? place.ringReach / ringRadius : 0;
  fingerCorrect->position = place.offset;
  fingerCorrect->scale.x = place.side;
  fingerCorrect->rotation = place.rotation;
}
