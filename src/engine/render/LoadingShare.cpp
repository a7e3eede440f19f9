#include "engine/render/LoadingShare.h"

#include <utility>

#include "engine/scene/Time.h"

namespace engine::LoadingShare {
namespace {

bool shared = false;
int64_t frame = -1;
int spentThisFrame = 0;
int64_t putOff = 0;
bool whole = false;
bool readying = false;

}  // namespace

void Share(bool on) { shared = on; }
bool Sharing() { return shared; }

void StartFrame() {
  frame = Time::Frame();
  spentThisFrame = 0;
}

bool Take(int cost) {
  if (!shared) return true;
  if (frame != Time::Frame()) StartFrame();
  // What is too large to ready in a little time is left for the frame that shows it, and is not waited for.
  if (readying && cost > kForReadying) return false;
  const bool roomForOne = !readying && spentThisFrame == 0;
  if (!whole && !roomForOne && spentThisFrame + cost > (readying ? kForReadying : kPerFrame)) {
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

Readying::Readying() { readying = true; }
Readying::~Readying() { readying = false; }

}  // namespace engine::LoadingShare
