/*
 * Follows the guide, claims what is due and invites cats, by tapping the buttons around the
 * screen. Each method first asks Every, which starts the habit's pause as soon as it answers true,
 * even if nothing is tapped afterwards. What needs doing is therefore looked up once in each
 * pause, not on every turn.
 */
#include "drive/player/PlainPlayer.h"
#include "data/PlayerDataManager.h"
#include "progression/guide/Guide.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestController.h"
#include "ui/hud/GameUIManager.h"
#include "world/facilities/CatnipCharges.h"

namespace {

constexpr double kGuideSeconds = 5;
constexpr double kRewardSeconds = 60;
constexpr double kCatnipSeconds = 240;
constexpr double kInviteSeconds = 45;

bool HasQuestToClaim() {
  return std::ranges::any_of(QuestController::quests,
                             [](const auto& quest) { return quest->Completed() && !quest->IsClaimed(); });
}

bool HasPassReward() {
  const GamePlayData& play = GamePlay();
  // The lower of the two tracks tells whether either is behind: with 5 and 3 rewarded at level 5,
  // 3 < 5 holds.
  return std::min(play.passNormalRewardedLevel, play.passSpecialRewardedLevel) < play.passLevel;
}

}  // namespace

// Hears each task once, and comes back when it is done.
bool PlainPlayer::FollowGuide() {
  if (!Every(kGuideSeconds, "guide")) return false;
  if (guideHeard_ == GamePlay().guideIndex && !Guide::IsTaskDone()) return false;
  // Both are read before the tap, which may itself move the guide on.
  const bool rewarded = Guide::IsTaskDone();
  const int asked = GamePlay().guideIndex;
  if (!hands_.Tap("buttonGuide")) return false;
  // A reward leads straight on to the next task.
  guideHeard_ = rewarded ? asked + 1 : asked;
  return true;
}

bool PlainPlayer::ClaimRewards() {
  if (Every(kRewardSeconds, "attendance") && GamePlay().IsDifferentDateFromFirstAttendance()) {
    return hands_.Tap("buttonAttendance");
  }
  if (Every(kRewardSeconds, "quests") && HasQuestToClaim()) return hands_.Tap("buttonQuest");
  return Every(kRewardSeconds, "pass") && HasPassReward() && hands_.Tap("buttonPass");
}

bool PlainPlayer::InviteCats() {
  if (Hands::RoomInView() != Room::Hall) return false;
  if (Every(kCatnipSeconds, "catnip")) {
    // A refill time below zero counts as stock too.
    const bool inStock = CatnipCharges::Left() > 0 || CatnipCharges::UntilRefill() < TimeSpan();
    if (inStock && hands_.Tap("buttonPromoteFast")) return true;
  }
  if (!Every(kInviteSeconds, "invite")) return false;
  // Drum stops early if the button can no longer be tapped.
  hands_.Drum("buttonPromote", GameUIManager::PROMOTE_PRESS_COUNT + 1);
  return true;
}
