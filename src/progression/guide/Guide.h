#pragma once

#include <string>

struct DialogueSpecData;

// The rules of the Director's guide: a chain of small tasks, each told by the dialogue "guide_N", whose last page names
// the task. The saved guide index is the N of the current one.
namespace Guide {

std::string DialogueKey();
bool IsCurrentGuideCompleted(const DialogueSpecData& page);
bool IsTaskDone();

// The cats called, by the promote button or with catnip, since the last reward.
int Promotions();
void CountPromotion(int cats = 1);
void ResetPromotions();

}  // namespace Guide
