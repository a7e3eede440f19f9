/*
 * Ties the length of the points table to the top level and tells when the pass is used up.
 */
#include "shop/pass/PassPack.h"

#include "data/PlayerDataManager.h"

static_assert(PassPack::needPoint.size() == GamePlayData::kPassMaxLevel + 1);

bool PassPack::IsFinished() {
  // The lowest of the three counters decides, so one unclaimed level on either track keeps the
  // pass unfinished.
  const GamePlayData& play = GamePlay();
  return std::min({play.passLevel, play.passNormalRewardedLevel, play.passSpecialRewardedLevel}) >=
         GamePlayData::kPassMaxLevel;
}
