/*
 * Tells whether the task of the current guide is done, by asking the player's data what is owned
 * or by comparing a counter. That counter of called cats lives in Preferences, apart from the
 * player's data, and grows until ResetPromotions is called.
 */
#include "progression/guide/Guide.h"

#include "core/Prelude.h"
#include "data/PlayerDataManager.h"
#include "data/spec/GameSpec.h"
#include "progression/dialogue/DialogueSystem.h"

namespace Guide {
namespace {

constexpr std::string_view kPromotionsKey = "catnip_guide_count";

}  // namespace

std::string DialogueKey() { return Format("guide_{0}", GamePlay().guideIndex); }

bool IsCurrentGuideCompleted(const DialogueSpecData& page) {
  const std::string& task = page.dialogue_event;
  const std::string& param = page.dialogue_event_param;
  // Handled before the parse, because a decoration's parameter is an identifier that the two
  // helpers take apart, and need not be a plain number.
  if (task == "OPEN_DECORATION_DETAIL") {
    return Player().IsPurchased(DecorationData::GetDecoId(param), DecorationData::GetDecoIndex(param));
  }
  const std::optional<int> number = ParseInt(param);
  if (!number) return false;
  if (task == "OPEN_TOOL_DETAIL") return Player().IsToolExist(*number);
  if (task == "OPEN_STAFF_DETAIL") return Player().IsStaffExist(*number);
  return task == "CHECK_CATNIP_COUNT" && Promotions() >= *number;
}

bool IsTaskDone() {
  const std::shared_ptr<Dialogue> dialogue = DialogueSystem::Find(DialogueKey());
  // A guide whose dialogue isn't found counts as not done.
  return dialogue && IsCurrentGuideCompleted(*dialogue->dialogueSpecDataList.back());
}

int Promotions() { return Preferences::GetInt(kPromotionsKey); }
void CountPromotion(int cats) { Preferences::SetInt(kPromotionsKey, Promotions() + cats); }
void ResetPromotions() { Preferences::SetInt(kPromotionsKey, 0); }

}  // namespace Guide
