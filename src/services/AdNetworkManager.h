#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Singleton.h"
#include "services/AdNetworkAdapter.h"

// Where every offer of an extra asks for its reward, naming its placement. Each is granted at once: the callback has
// run, with true, before the call returns, and no advert is shown.
class AdNetworkManager final : public engine::MonoSingleton<AdNetworkManager> {
 public:
  using Callback = std::function<void(bool rewarded)>;

  // What a tap on an offer's button does: `grant` runs if the reward is earned.
  static void Offer(std::string_view where, std::function<void()> grant);
  static void OnClickRewardAdButton(std::string_view where, const Callback& callback);
  static void ShowRewardAd(std::string_view /*where*/, const Callback& callback) { callback(true); }
  static void ShowInterstitialAd(std::string_view /*where*/) {}
  static bool IsSdkInitialized() { return Exists() && Instance().adNetwork.IsSdkInitialized; }

  AdNetworkAdapter adNetwork;

 private:
  void Start() override;
};
