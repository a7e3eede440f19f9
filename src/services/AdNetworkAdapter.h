#pragma once

#include <string>

#include "engine/base/Lifetime.h"

// Stands in for the advertising service: it keeps what it is told, reports ready after a frame and shows nothing.
class AdNetworkAdapter : public engine::Tracked {
 public:
  void Initialize(std::string serviceKey, std::string rewardedUnit, std::string user);

  bool IsSdkInitialized = false;
  std::string SdkKey;
  std::string RewardedAdUnitId;
  std::string userId;
  bool ageRestricted = true;

 private:
  void OnSdkInitialized() { IsSdkInitialized = true; }
};
