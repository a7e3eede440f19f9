#include "engine/render/LoadingShare.h"

namespace engine::LoadingShare {
namespace {

bool shared = false;
int spentThisFrame = 0;

}  // namespace

void Share(bool on) { shared = on; }
bool Sharing() { return shared; }
void StartFrame() { spentThisFrame = 0; }

bool Take(int cost) {
  if (!shared) return true;
  if (spentThisFrame > 0 && spentThisFrame + cost > kPerFrame) return false;
  spentThisFrame += cost;
  return true;
}

}  // namespace engine::LoadingShare
