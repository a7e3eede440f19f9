#pragma once

#include <cstdint>
#include <string_view>

// The events that the game reports to analytics. Each carries the same six facts about the player, then its own.
namespace AppEventManager {

// These three keep their own gates, so just call them: each is sent once on a device, and only in a new player's
// first run.
void StartTutorial();
void EndTutorial();
void LoseFocusFisrtTime();

void CompleteGuide();
void GetJewel(std::string_view where, int64_t amount);
void UseJewel(std::string_view where, int64_t amount);
void ShowRewardAd(std::string_view where);
void SkipRewardAd(std::string_view where);
void ShowInterstitialAd(std::string_view where);
void SignUp();

}  // namespace AppEventManager
