#include "world/WorldCamera.h"

#include "core/util/Utils.h"
#include "world/MonoSwipe.h"

namespace {

// The centres of the outer screens, which the view never passes.
constexpr float xMin = -17.55f;
constexpr float xMax = 16.5f;
constexpr float yMin = -25.5f;
constexpr float yMax = 25.5f;

constexpr float kUnitsPerPixel = Screen::kWorldWidth / Screen::kWidth;
// The share of a screen by which a drag is helped on its way.
constexpr float kColumnBias = 0.32f;
constexpr float kRowBias = 0.42f;
// The share of the remaining way that the view glides in a frame.
constexpr float kGlide = 0.1f;

int NearestScreen(float screens, float drag, float bias) {
  return Utils::GetNearInteger(screens + (drag > 0 ? bias : -bias), 0.5f);
}

void Announce(int now, int& last, const Signal<int>& onChange) {
  if (std::exchange(last, now) != now) onChange.Raise(now);
}

}  // namespace

void WorldCamera::SetForceX(int x) {
  MonoSwipe::EndDrag();
  X = x;
  Clamp();
  Announce(X, LastX, OnChangeX);
}

void WorldCamera::SetForceY(int y) {
  MonoSwipe::EndDrag();
  Y = y;
  Clamp();
  Announce(Y, LastY, OnChangeY);
}

void WorldCamera::Clamp() {
  X = std::clamp(X, -1, 1);
  Y = X == 0 ? std::clamp(Y, -1, 1) : 0;
}

void WorldCamera::Awake() {
  node().Add<Camera>();
  node().Add<MonoSwipe>();
  lastPosition = Position();
}

void WorldCamera::LateUpdate() {
  Vec2 view = Position();
  if (MonoSwipe::press) {
    view = FollowDrag(view);
  } else {
    Clamp();
    Announce(Y, LastY, OnChangeY);
    Announce(X, LastX, OnChangeX);
    lastPosition = view;
  }
  if (!MonoSwipe::pressX) view.x = Lerp(view.x, X * (X > 0 ? xMax : -xMin), kGlide);
  if (!MonoSwipe::pressY) view.y = Lerp(view.y, Y * yMax, kGlide);
  SetPosition(Rect{{xMin, yMin}, {xMax, yMax}}.Clamp(view));
}

Vec2 WorldCamera::FollowDrag(Vec2 view) const {
  const Vec2 dragged = lastPosition + MonoSwipe::diff * kUnitsPerPixel;
  if (MonoSwipe::pressX) {
    view.x = dragged.x;
    X = NearestScreen(view.x / xMax, MonoSwipe::diff.x, kColumnBias);
  } else if (MonoSwipe::pressY) {
    view.y = dragged.y;
    Y = NearestScreen(view.y / yMax, MonoSwipe::diff.y, kRowBias);
  }
  Clamp();
  return view;
}
