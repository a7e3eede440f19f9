#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/spec/GameSpec.h"
#include "data/spec/Options.h"
#include "data/spec/SkinKey.h"
#include "engine/scene/Singleton.h"

struct ResPacketGetSpec;
struct ResPacketGetSpecVersion;

// Holds the balance data. At start-up it picks the built-in copy, the cached one or a download, and builds the
// lookup tables. A copy from the server is given the built-in texts that it lacks, since it may have been published
// for an earlier version. The rows never change afterwards, so pointers to them stay good for the run.
class SpecDataManager : public engine::MonoSingleton<SpecDataManager> {
 public:
  template <class Value>
  using ByText = std::map<std::string, Value, std::less<>>;
  // The rows of one decoration type by level slot; null where there is no such level.
  using DecorationLevels = std::array<const DecorationSpecData*, DecorationSpecData::SERIES>;

  // Starts the load, which goes on asking the server until it has an answer and Initialized is set. A download that
  // the game refuses, or one that fails again and again, leaves the cached copy in use, or else the built-in one.
  void Initialize();
  // Puts a copy in use. False, with nothing changed, when SpecCheck finds a problem in it.
  static bool LoadSpecData(GameSpec data);
  static bool LoadBuiltIn();
  // A text of the built-in copy, for what has to be said although no copy is in use yet.
  static std::string BuiltInText(std::string_view key);

  // Every row, in the table's order.
  static const std::vector<ToolSpecData>& GetToolSpecDatas() { return gameSpec.spec_tool; }
  static const std::vector<StaffSpecData>& GetStaffSpecDatas() { return gameSpec.spec_staff; }
  static const std::vector<DecorationSpecData>& GetDecorationSpecDatas() { return gameSpec.spec_decoration; }
  static const std::vector<CustomerSpecData>& GetCustomerSpecDatas() { return gameSpec.spec_customer; }
  static const std::vector<DialogueSpecData>& GetDialogueSpecDatas() { return gameSpec.spec_dialogue; }
  static const std::vector<QuestSpecData>& GetQuestSpecDatas() { return gameSpec.spec_quest; }
  static const std::vector<TutorialSpecData>& GetTutorialSpecDatas() { return gameSpec.spec_tutorial; }
  static const std::vector<SkinSpecData>& GetSkinSpecDatas() { return gameSpec.spec_skin; }

  // One row, or null.
  static const ToolSpecData* GetToolSpec(int id);
  static const StaffSpecData* GetStaffSpec(int id);
  static const DecorationSpecData* GetDecorationSpec(int type, int slot);
  static const CustomerSpecData* GetCustomerSpecData(std::string_view id);
  static const SkinSpecData* GetSkinSpec(std::string_view key);
  static const SkinSpecData* GetSkinSpec(eSkinType type, int index);
  // The id-th row, counting from 1, whatever that row's own id says.
  static const QuestSpecData* GetQuestSpec(int id);

  static inline bool Initialized = false;
  // For walking over; Option() and the getters above are the safe ways to look one entry up.
  static inline ByText<float> Options;
  static inline std::map<int, const ToolSpecData*> toolSpecDictionary;
  static inline std::map<int, DecorationLevels> decorationSpecDictionary;
  static inline ByText<const SkinSpecData*> skinSpecDic;
  static inline ByText<const LocalizeSpecData*> localizedTextDictionary;

 private:
  void CheckSpecVersions();
  void OnResponseGetSpecVersion(const ResPacketGetSpecVersion& versions);
  void Download(const ResPacketGetSpecVersion& versions);
  void DownloadFailed();
  // False when the game refuses the download.
  bool OnResponseGetSpec(ResPacketGetSpec& reply, const ResPacketGetSpecVersion& versions);
  void UseEarlierCopy();
  engine::Routine AskAgainLater();

  static constexpr int kDownloadTries = 3;

  static inline GameSpec gameSpec;
  int failedDownloads = 0;
};

// For readers to whom a missing row simply gives nothing.
template <class Row>
const Row& RowOrZeros(const Row* row) {
  static const Row kZeros;
  return row ? *row : kZeros;
}
