/*
 * Raises OnSdkInitialized from a zero-delay tween, so a listener attached right after Initialize
 * still hears it.
 */
#include "services/AdService.h"

#include "engine/tween/Tween.h"

void AdService::Initialize(std::string serviceKey, std::string user) {
  sdkKey = std::move(serviceKey);
  userId = std::move(user);
  engine::tween::After(*this, 0, [this] { OnSdkInitialized.Raise(); });
}
