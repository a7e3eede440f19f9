/*
 * Stores the settings and raises the ready flag through a zero-delay tween bound to this object,
 * not within Initialize itself.
 */
#include "services/AdNetworkAdapter.h"

#include "engine/tween/Tween.h"

void AdNetworkAdapter::Initialize(std::string serviceKey, std::string rewardedUnit, std::string user) {
  SdkKey = std::move(serviceKey);
  RewardedAdUnitId = std::move(rewardedUnit);
  userId = std::move(user);
  engine::tween::After(*this, 0, [this] { OnSdkInitialized(); });
}
