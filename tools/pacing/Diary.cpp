/*
 * Records what the running game's player has reached and bought, and carries it between runs as
 * JSON. Goals are kept in a list whose order is that of the enumeration, so a goal is found again
 * by its position, not by its name. Diaries that go on from an earlier file therefore need the
 * same goals in the same order.
 */
#include "pacing/Diary.h"

#include <fmt/format.h>

#include <fstream>

#include "data/PlayerDataManager.h"
#include "data/spec/SpecDataManager.h"

namespace {

// Calls back with the group, the name and whether it is reached, always in the same order.
void ForEachGoal(const std::function<void(const char*, const std::string&, bool)>& note) {
  // A count of one is not enough here or for the dogs: the goal is reached with the second.
  note("milestones", "first new toy", Player().ToolCount() > 1);
  note("milestones", "first dog hired", Player().StaffCount() > 1);
  note("milestones", "garden", Player().GardenUnlocked());
  note("milestones", "beach", Player().BeachUnlocked());
  note("milestones", "pass", GamePlay().IsPassMaxLevel());
  for (int guide = 1; guide <= OptionInt("MAX_GUIDE_INDEX"); ++guide) {
    // A guide counts once the index has moved past it: guide 4 is reached at index 5.
    note("guides", std::to_string(guide), GamePlay().guideIndex > guide);
  }
  for (const QuestSpecData& quest : SpecDataManager::GetQuestSpecDatas()) {
    note("quests", std::to_string(quest.id), Player().IsCompletedQuest(quest.id));
  }
  for (const CustomerSpecData& cat : SpecDataManager::GetCustomerSpecDatas()) {
    note("cats and guests", cat.id, Player().IsCollectedCustomer(cat.id));
  }
  for (const StaffSpecData& dog : SpecDataManager::GetStaffSpecDatas()) {
    note("dogs", std::to_string(dog.id), Player().IsStaffExist(dog.id));
  }
  for (const ToolSpecData& toy : SpecDataManager::GetToolSpecDatas()) {
    note("toys", std::to_string(toy.id), Player().IsToolExist(toy.id));
  }
  for (const std::string_view id : DecorationData::ids) {
    for (const DecorationSpecData& level : SpecDataManager::GetDecorationSpecDatas()) {
      if (level.event_type != 0 || level.type != DecorationData::GetDecoType(id)) continue;
      // The name joins both ids, so that levels with the same number stay apart between
      // decorations.
      note("decorations", fmt::format("{}:{}", id, level.id), Player().IsPurchased(id, level.id));
    }
  }
}

}  // namespace

Diary Diary::Read(const std::filesystem::path& file) {
  std::string text;
  // The text holds no zero byte, so this reads the whole file in one go.
  std::getline(std::ifstream(file), text, '\0');
  // Text that cannot be parsed also gives an empty diary.
  return engine::FromJson<Diary>(text).value_or(Diary{});
}

void Diary::Write(const std::filesystem::path& file) const { std::ofstream(file) << engine::ToJson(*this); }

void Diary::NoteGoals(int day) {
  size_t index = 0;
  ForEachGoal([&](const char* group, const std::string& name, bool reached) {
    // In a new diary the first call adds every goal, reached or not; later calls find them in
    // place.
    if (index == goals.size()) goals.push_back({group, name});
    Goal& goal = goals[index++];
    // Written once: a goal reached on day 3 keeps that day and time however often it is noted
    // again.
    if (reached && goal.day == 0) goal = {group, name, day, secondsPlayed};
  });
}

void Diary::NoteVisit(int day, int purchasesBefore) {
  // The earlier count must come from before the visit: 41 then and 44 now make 3 purchases.
  visits.push_back({day, CountPurchases() - purchasesBefore, Player().FootPrint(), Player().AccumulatedHeart(),
                    Player().Clam(), GamePlay().cumulativeCustomerVisit});
}

int Diary::CountPurchases() {
  // An unlocked place adds 1. With five decorations, the garden, a toy at level 2 and a dog at
  // level 0, the count is 5 + 1 + 3 + 1 = 10.
  int count = Player().DecorationCount() + Player().GardenUnlocked() + Player().BeachUnlocked();
  for (const ToolData& toy : Player().playerData.toolDatas) count += 1 + toy.level;
  for (const StaffData& dog : Player().playerData.staffDatas) count += 1 + dog.level;
  return count;
}
