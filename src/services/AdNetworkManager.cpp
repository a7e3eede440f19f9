#include "services/AdNetworkManager.h"

#include "core/GameConfiguration.h"
#include "core/Prelude.h"
#include "engine/platform/Device.h"

namespace {
constexpr int kUnrestrictedAge = 14;
}

void AdNetworkManager::Start() {
  adNetwork.OnSdkInitialized.Connect(this, &AdNetworkManager::OnSdkInitialized);
  adNetwork.Initialize(GameConfiguration::GlobalSetting::SdkKey, Device::UniqueIdentifier());
}

void AdNetworkManager::OnSdkInitialized() {
  sdkInitialized = true;
  adNetwork.LoadRewardedAd(GameConfiguration::GlobalSetting::RewardedAdUnitId);
}

void AdNetworkManager::OnClickRewardAdButton(std::string_view where, const Callback& callback) {
  if (Exists()) Instance().adNetwork.ageRestricted = Preferences::GetInt("age") < kUnrestrictedAge;
  ShowRewardAd(where, callback);
}
