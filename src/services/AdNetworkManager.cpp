#include "services/AdNetworkManager.h"

#include "core/GameConfiguration.h"
#include "core/Prelude.h"
#include "engine/platform/Device.h"

namespace {
constexpr int kUnrestrictedAge = 14;
}

void AdNetworkManager::Start() {
  using namespace GameConfiguration::GlobalSetting;
  // The advertiser knows the player by the device's fingerprint: its identifier is the guest's key to the game server.
  adNetwork.Initialize(SdkKey, RewardedAdUnitId, Device::Fingerprint());
}

void AdNetworkManager::Offer(std::string_view where, std::function<void()> grant) {
  OnClickRewardAdButton(where, [grant = std::move(grant)](bool rewarded) {
    if (rewarded) grant();
  });
}

void AdNetworkManager::OnClickRewardAdButton(std::string_view where, const Callback& callback) {
  if (Exists()) Instance().adNetwork.ageRestricted = Preferences::GetInt("age") < kUnrestrictedAge;
  ShowRewardAd(where, callback);
}
