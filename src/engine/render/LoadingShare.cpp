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
  if (!whole && spentThisFrame > 0 && spentThisFrame + cost > kPerFrame) {
    ++putOff;
    return false;
  }
  spentThisFrame += cost;
  return true;
}

int64_t PutOff() { return putOff; }

Whole::Whole(bool on) : before_(std::exchange(whole, on)) {}
Whole::~Whole() { whole = before_; }

}  // namespace engine::LoadingShare
