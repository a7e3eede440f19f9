/*
 * Gathers the facts for each game event and hands them to Analytics::LogEvent. The public
 * functions are thin: most call Log, which joins the common parameters with the event's own, and
 * three go through LogOnce, which tests a mark in the preferences first.
 */
#include "services/AppEventManager.h"

#include "core/GameConfiguration.h"
#include "data/PlayerDataManager.h"
#include "engine/storage/Preferences.h"
#include "services/Analytics.h"

namespace AppEventManager {
namespace {

using Analytics::Parameter;

// Read anew for each event, so the figures are those of the moment when it is logged.
std::vector<Parameter> GetCommonParameters() {
  return {
      {"UID", PlayerDataManager::UID},
      {"TOTAL_PLAY_TIME", GamePlay().playTime},
      {"FOOT", Player().FootPrint()},
      {"PLATFORM", GameConfiguration::platform},
      {"TOTAL_PAYMENT", 0},  // Nothing is ever paid in this game.
      {"FREE_COUPON", Player().GetFreeAd()},
  };
}

void Log(std::string_view name, std::initializer_list<Parameter> own = {}) {
  std::vector<Parameter> parameters = GetCommonParameters();
  // The event's own parameters follow the common six: GetJewel("shop", 5) ends with WHERE "shop"
  // and JEWEL_AMOUNT 5.
  parameters.insert(parameters.end(), own);
  Analytics::LogEvent(name, std::move(parameters));
}

void LogOnce(std::string_view name, std::string_view sentKey) {
  // Both gates must pass: a returning player sends nothing, and neither does a new one whose mark
  // is already set. The marks stay in the preferences under sentKey, so a renamed key would count
  // as not sent.
  if (!PlayerData::IsFirstLogin || engine::Preferences::GetInt(sentKey) != 0) return;
  engine::Preferences::SetInt(sentKey, 1);
  Log(name);
}

// The value is copied into a string, but a parameter's name is only a view, so names must outlive
// the call; here they are literals.
Parameter Where(std::string_view where) { return {"WHERE", std::string(where)}; }

}  // namespace

void StartTutorial() { LogOnce("TUTORIAL_START", "app_event_start_tutorial"); }
void EndTutorial() { LogOnce("TUTORIAL_END", "app_event_end_tutorial"); }
void LoseFocusFisrtTime() { LogOnce("FIRST_LOSE_FOCUS", "app_event_lose_focus"); }

void CompleteGuide() { Log("GUIDE_STEP_COMPLETE"); }
void GetJewel(std::string_view where, int64_t amount) { Log("GET_JEWEL", {Where(where), {"JEWEL_AMOUNT", amount}}); }
void UseJewel(std::string_view where, int64_t amount) { Log("USE_JEWEL", {Where(where), {"JEWEL_AMOUNT", amount}}); }
void ShowRewardAd(std::string_view where) { Log("SHOW_REWARD_AD", {Where(where)}); }
void SkipRewardAd(std::string_view where) { Log("SKIP_REWARD_AD", {Where(where)}); }
void ShowInterstitialAd(std::string_view where) { Log("SHOW_INTERSTITIAL_AD", {Where(where)}); }
void SignUp() { Log("SIGN_UP"); }

}  // namespace AppEventManager
