/*
 * Counts the plays of each mini-game through pointers to members of GamePlayData, so the same
 * methods serve all four games. A count above 0 means free plays, and spending takes it down by
 * one. The host's routine fills it again once the stored end of the period has passed.
 */
#include "minigames/PlayAllowance.h"

#include "core/GameMain.h"
#include "data/Counting.h"
#include "data/PlayerDataManager.h"
#include "data/spec/Options.h"
#include "ui/hud/GameUIManager.h"

namespace {

constexpr double kPeriodHours = 12;
constexpr double kCheckSeconds = 60;

}  // namespace

const PlayAllowance PlayAllowance::kBee{&GamePlayData::miniGameCount, &GamePlayData::minigameResetTimeStr,
                                        "MINIGAME_BEE_DEFAULT_CNT", -5};
const PlayAllowance PlayAllowance::kShuffle{&GamePlayData::miniGameShuffleCount,
                                            &GamePlayData::minigameShuffleResetTimeStr,
                                            "MINIGAME_SHUFFLE_DEFAULT_CNT",
                                            {}};
const PlayAllowance PlayAllowance::kCard{
    &GamePlayData::miniGameCardCount, &GamePlayData::minigameCardResetTimeStr, "MINIGAME_CARD_DEFAULT_CNT", {}};
const PlayAllowance PlayAllowance::kBasketball{&GamePlayData::miniGameBasketballCount,
                                               &GamePlayData::minigameBasketResetTimeStr,
                                               "MINIGAME_BASKET_DEFAULT_CNT",
                                               {}};

bool PlayAllowance::HasFreePlay() const { return GamePlay().*count > 0; }

bool PlayAllowance::RefuseIfExhausted() const {
  // Without a limit nothing is refused. With -5, a count of -5 still passes and -6 is refused.
  const bool exhausted = lowerLimit && GamePlay().*count < *lowerLimit;
  if (exhausted) GameUIManager::ShowAlert(ToLocalizedString("minigame_try_later"));
  return exhausted;
}

void PlayAllowance::SpendFreePlay() const {
  // Compared before the count drops, as only a play from the full count sets the end. With a
  // default of 3, going from 3 to 2 sets it and going from 2 to 1 leaves it alone.
  if (GamePlay().*count == OptionInt(defaultOption))
    GamePlay().*periodEnd = GameMain::ServerDateTime().AddHours(kPeriodHours);
  CountOn(GamePlay().*count, -1);
}

void PlayAllowance::SpendAdvertPlay() const { CountOn(GamePlay().*count, -1); }

void PlayAllowance::RefillIfDue() const {
  const Moment& end = GamePlay().*periodEnd;
  // With no end stored, only a count of exactly 0 is filled. A past end stays stored, so later
  // checks set the same full count again until a free play moves the end.
  const bool due = end ? GameMain::ServerDateTime() > *end : GamePlay().*count == 0;
  if (due) GamePlay().*count = OptionInt(defaultOption);
}

Routine PlayAllowance::UpdateMinigameCount(std::function<void()> onChecked) const {
  if (!GameMain::initialized) co_await WaitUntil([] { return GameMain::initialized; });
  for (;;) {
    RefillIfDue();
    onChecked();
    co_await WaitRealSeconds(kCheckSeconds);
  }
}
