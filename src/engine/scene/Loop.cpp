/*
 * Runs a frame in a fixed order, with layout settled before drawing and destroyed nodes freed
 * after the last routines. Step hands the frame's length to RunFixedSteps, which spends it in
 * steps of 1/60 s and carries the rest over in unsteppedTime_. Run repeats Step without drawing.
 */
#include "engine/scene/Loop.h"

#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/render/LoadingShare.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr double kStep = 1.0 / 60;

}  // namespace

void Loop::Step(double seconds, const std::function<void()>& draw) {
  LoadingShare::FrameBegan();
  ++Time::frame_;
  Time::now_ += seconds;
  Time::delta_ = static_cast<float>(seconds);

  Canvas::FitAll();
  Input::BeginFrame();
  Http::Poll();
  Lifecycle::StartNew();
  RunFixedSteps(seconds);
  Lifecycle::Update();
  Scheduler::Resume(Wait::Phase::Update);
  tween::Advance(seconds);
  Lifecycle::LateUpdate();
  Scene::UpdateLayout();
  if (draw) draw();
  Scheduler::Resume(Wait::Phase::EndOfFrame);
  Scene::FreeDestroyed();
  Preferences::Commit();
  LoadingShare::FrameEnded();
}

void Loop::RunFixedSteps(double seconds) {
  // A frame that comes a hair early still gets its step, or motion would stutter between none and two.
  constexpr double kEarly = kStep / 10;
  Time::delta_ = Time::kFixedStep;
  // A first frame of 0.0155 s gets one step and leaves about -0.0012 s, which the next frame pays
  // back.
  for (unsteppedTime_ += seconds; unsteppedTime_ + kEarly >= kStep; unsteppedTime_ -= kStep) {
    Lifecycle::FixedUpdate();
    Scheduler::Resume(Wait::Phase::FixedStep);
  }
  Time::delta_ = static_cast<float>(seconds);
}

void Loop::Run(double seconds) {
  for (auto frames = std::llround(seconds / kStep); frames > 0; --frames) Step();
}

}  // namespace engine
