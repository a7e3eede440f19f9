#include "engine/render/LoadingShare.h"

#include <algorithm>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/scene/Time.h"

namespace engine::LoadingShare {
namespace {

// Of a picture read and handed to the graphics driver.
constexpr double kPixelsPerMs = 250'000;

bool shared = false;
int64_t frame = -1;
int spentThisFrame = 0;
int64_t putOff = 0;
bool whole = false;
bool readying = false;
// Of the processor's time on the frame thread.
double frameBegan = 0;
double readyingMs = 0;
double readyingBegan = 0;
// From the end of the last readying to the end of the frame, which a frame of the same scene takes again.
double restBegan = -1;
double lastRestMs = 0;

}  // namespace

void Share(bool on) { shared = on; }
bool Sharing() { return shared; }

void StartFrame() {
  frame = Time::Frame();
  spentThisFrame = 0;
}

void FrameBegan() {
  frameBegan = Clock::ThreadCpuMs();
  readyingMs = 0;
  restBegan = -1;
}

void FrameEnded() {
  if (restBegan >= 0) lastRestMs = Clock::ThreadCpuMs() - restBegan;
}

bool Take(int cost) {
  if (!shared) return true;
  if (frame != Time::Frame()) StartFrame();
  // What is too large to ready in a little time is left for the frame that shows it, and is not waited for.
  if (readying && cost > kForReadying) return false;
  const bool roomForOne = !readying && spentThisFrame == 0;
  const bool fits = readying ? cost <= SpareForReadyingMs() * kPixelsPerMs : spentThisFrame + cost <= kPerFrame;
  if (!whole && !roomForOne && !fits) {
    ++putOff;
    return false;
  }
  spentThisFrame += cost;
  return true;
}

int Spent() { return frame == Time::Frame() ? spentThisFrame : 0; }
int64_t PutOff() { return putOff; }

Whole::Whole(bool on) : before_(std::exchange(whole, on)) {}
Whole::~Whole() { whole = before_; }

Readying::Readying() {
  readying = true;
  readyingBegan = Clock::ThreadCpuMs();
}
Readying::~Readying() {
  readying = false;
  restBegan = Clock::ThreadCpuMs();
  readyingMs += restBegan - readyingBegan;
}

double SpareForReadyingMs() {
  const double now = Clock::ThreadCpuMs();
  const double framesOwn = (readying ? readyingBegan : now) - frameBegan - readyingMs;
  const double readyingNow = readying ? now - readyingBegan : 0;
  return std::max(kFrameBudgetMs - framesOwn - lastRestMs - readyingNow, 0.0);
}

}  // namespace engine::LoadingShare
