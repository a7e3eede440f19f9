#pragma once

#include <string>

#include "engine/base/Lifetime.h"
#include "engine/base/Signal.h"

// The advertising service. Here it keeps what it is told, reports ready after a frame and shows nothing.
class AdService : public engine::Tracked {
 public:
  void Initialize(std::string serviceKey, std::string user);
  void LoadRewardedAd(std::string unitId) { rewardedUnitId = std::move(unitId); }

  engine::Signal<> OnSdkInitialized;
  std::string sdkKey;
  std::string userId;
  std::string rewardedUnitId;
  bool ageRestricted = true;
};
