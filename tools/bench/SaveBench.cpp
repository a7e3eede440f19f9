/*
 * Measures what it costs to save a player who owns a great deal, and to load the built-in balance
 * data. DeviceSave fills the player once, then times rounds of change, save, frame and commit
 * against a database in a temporary folder.
 */
#include <benchmark/benchmark.h>

#include "engine/storage/Preferences.h"
#include "support/Managers.h"
#include "support/TemporaryFolder.h"

namespace {

constexpr int kItemKinds = 50;

void OwnEverything() {
  for (const std::string_view id : DecorationData::ids) {
    for (int slot = 0; slot < DecorationSpecData::SERIES; ++slot) {
      // Not every series has a spec for every decoration; slots without one are skipped.
      if (SpecDataManager::GetDecorationSpec(DecorationData::GetDecoType(id), slot)) {
        Player().AddDecoration({std::string(id), slot});
      }
    }
  }
  for (const auto& row : SpecDataManager::GetToolSpecDatas()) {
    // A new player may own some already, so only what is lacking is added.
    if (!Player().IsToolExist(row.id)) Player().AddTool({row.id});
  }
  for (const auto& row : SpecDataManager::GetStaffSpecDatas()) {
    if (!Player().IsStaffExist(row.id)) Player().AddStaff({row.id, kTestNoon});
  }
  for (const auto& row : SpecDataManager::GetSkinSpecDatas())
    Player().AddSkin(static_cast<eSkinType>(row.type), row.id);
  for (const auto& row : SpecDataManager::GetCustomerSpecDatas()) Player().AddCollection(row.id);
  for (const auto& row : SpecDataManager::GetQuestSpecDatas()) Player().AddCompletedQuest(row.id);
  for (int id = 1; id <= kItemKinds; ++id) Player().AddItem(id, 99);
}

// What a device save costs the frame thread, with the frame around it. The aim is at most 1 ms.
void DeviceSave(benchmark::State& state) {
  // The library may call this function several times to settle the number of iterations. The
  // player outlives the call and is filled only once.
  if (!PlayerDataManager::Exists()) {
    LoadNewPlayer();
    OwnEverything();
  }
  const TemporaryFolder folder;
  Preferences::Open(folder / "preferences.db");
  for (auto _ : state) {
    // Makes the data differ from the last save in every round.
    ++GamePlay().playTime;
    Player().Save(false);
    Loop::Step();
    Preferences::Commit();
  }
  state.counters["bytes"] = static_cast<double>(ToJson(Player().playerData).size());
  Preferences::Close();
}
// Wall time, so that waiting counts as well as the processor time of this thread.
BENCHMARK(DeviceSave)->UseRealTime()->Unit(benchmark::kMillisecond);

void LoadBuiltInBalance(benchmark::State& state) {
  for (auto _ : state) SpecDataManager::LoadBuiltIn();
}
BENCHMARK(LoadBuiltInBalance)->Unit(benchmark::kMillisecond);

}  // namespace
