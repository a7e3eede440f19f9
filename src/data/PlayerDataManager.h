#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/CurrencyType.h"
#include "data/PlayerData.h"
#include "engine/base/Signal.h"
#include "engine/scene/Singleton.h"

struct ResPacketGetUser;

// Owns the player's saved state: it loads and saves it, and every change of a balance or of what is owned goes
// through here. Game code reaches it as Player(), and the play statistics as GamePlay().
//
// The id "0" (or 0) stands for no requirement: that decoration, tool, dog or customer always counts as owned.
class PlayerDataManager : public engine::MonoSingleton<PlayerDataManager> {
 public:
  using TimeSpan = engine::TimeSpan;

  // ---- Loading and saving (PlayerDataManager.cpp)

  // Starts the load, after the login. Initialized is set when it is done.
  void Initialize();
  // Puts a model in use, as the last step of a load: prepares it and pays the desks for the time away.
  void Load(PlayerData data);
  void LoadNewPlayer();
  // Behind GameMain::Save, which is what the game calls. Device writes are merged and made at a fixed step.
  void Save(bool requestServer);
  // Makes a device write that is still waiting, for when no fixed step will come.
  void FlushSave();

  // Grants a post or coupon that the server handed out, and keeps it with the player. False, and nothing granted, when
  // the player has received it already, on this device or another.
  bool Receive(const Claim& claim, std::string_view where);

  static void SetUID(int uid) { UID = uid; }
  GamePlayData& GetGamePlayData() { return playerData.gamePlayData; }
  PlayerData::PaymentData& GetPaymentData() { return playerData.paymentData; }
  double LastLogin() const { return playerData.lastLogin; }
  void SetLastLogin(double ms) { playerData.lastLogin = ms; }

  // ---- Currencies and the desks' piles (PlayerDataManager.Currency.cpp)

  // `where` names the source of jewels for analytics. `cummulative` counts hearts as earned, for quests.
  void AddCurrency(CurrencyType type, int64_t amount, std::string_view where = {}, bool cummulative = true);
  // Spends, or tells the player that there is too little. Foot prints are never spent.
  bool TrySubCurrency(CurrencyType type, int64_t amount, std::string_view where = {});
  // The caller has checked the balance.
  void SubCurrency(CurrencyType type, int64_t amount);

  int64_t Balance(CurrencyType type) const;
  int64_t Heart() const { return playerData.heart; }
  int64_t FootPrint() const { return playerData.footPrint; }
  int64_t Jewel() const { return playerData.jewel; }
  int64_t Clam() const { return playerData.clam; }
  int64_t SeasonalPoint() const { return playerData.seasonalPoint; }
  int64_t PassPoint() const { return playerData.passPoint; }
  int64_t AccumulatedHeart() const { return playerData.gamePlayData.cumulativeHeartAcquisition; }
  // Hearts per minute, and extra hearts per served cat.
  int64_t HeartAcq() const { return playerData.HeartAcq(); }
  int64_t HeartIncrease() const { return playerData.HeartIncrease(); }
  // Turns pass points into levels.
  void UpdatePassLevel();
  int GetFreeAd() const { return playerData.freeAdCoupon; }
  void AddFreeAd(int amount);

  int64_t InFront() const { return playerData.inFront; }
  int64_t InFrontClam() const { return playerData.inFrontClam; }
  int64_t Capacity() const { return playerData.Capacity(); }
  int64_t CapacityClam() const { return playerData.CapacityClam(); }
  void UpdateCapacity() { playerData.UpdateCapacity(); }
  // A pile stops at its capacity.
  void AddInFrontAmount(int64_t amount);
  void AddInFrontClamAmount(int64_t amount);
  void ResetInfrontAmount() { playerData.inFront = 0; }
  void ResetInfrontClamAmount() { playerData.inFrontClam = 0; }
  // Gives each bought desk its income for that time.
  void AddTimeAwayIncome(TimeSpan away);

  // ---- Owned things (PlayerDataManager.Owned.cpp). A getter gives null for what is not owned.

  bool IsPurchased(std::string_view id) const;
  bool IsPurchased(std::string_view id, int index) const;
  bool IsEquipped(std::string_view id, int index) const;
  const DecorationData* GetEquippedDecorationData(std::string_view id) const;
  static const DecorationData* GetOtherEquippedDecorationData(const PlayerData& data, std::string_view id);
  // Records a level as bought and wears it: AddDecoration({"8_3", 1}). False when it is bought already.
  bool AddDecoration(const DecorationData& data);
  void EquipDecoration(std::string_view id, int index);
  int DecorationCount() const { return static_cast<int>(playerData.purchasedDecorationDataList.size()); }

  void AddTool(const ToolData& tool);
  ToolData* GetTool(int id) { return playerData.GetToolData(id); }
  bool IsToolExist(int id) { return id == 0 || GetTool(id); }
  void LevelUpTool(int id);
  int ToolCount() const { return static_cast<int>(playerData.toolDatas.size()); }

  // The dog's foot prints count from the next time that the total is recomputed.
  void AddStaff(const StaffData& staff);
  StaffData* GetStaff(int id) { return playerData.GetStaffData(id); }
  bool IsStaffExist(int id) { return id == 0 || GetStaff(id); }
  std::deque<StaffData>& GetStaffDataList() { return playerData.staffDatas; }
  int StaffCount() const { return static_cast<int>(playerData.staffDatas.size()); }

  void AddSkin(eSkinType type, int index);
  // Wears a skin, owned or not. False for a type that has none.
  bool SetSkin(eSkinType type, int index);
  // The worn skin: 0 for none, -1 for a type that has none.
  int GetSkin(eSkinType type);
  static std::optional<SkinKey> GetSkinByKey(std::string_view key) { return SkinKey::Parse(key); }
  bool isSkinExist(eSkinType type, int index);
  bool isSkinExist(std::string_view key);
  bool isSkinEquipped(std::string_view key);
  void TryEquipSkin(std::string_view key);
  void TryUnequipSkin(std::string_view key);
  void ResetSkins();

  Inventory& ItemInventory() { return playerData.inventory; }
  GameItem* GetGameItem(int id) { return playerData.inventory.GetGameItem(id); }
  void AddItem(int id, int amount) { playerData.inventory.AddItem(id, amount); }
  void RemoveItem(int id, int amount) { playerData.inventory.RemoveItem(id, amount); }

  void AddCollection(std::string_view id);
  bool IsCollectedCustomer(std::string_view id) const;
  int CollectedCount() const { return static_cast<int>(playerData.collectionDatas.size()); }

  bool GardenUnlocked() const { return playerData.gamePlayData.gardenUnlocked; }
  bool BeachUnlocked() const { return playerData.gamePlayData.beachUnlocked; }
  // Pays for "garden" or "beach", or tells the player what is lacking. Throws for any other key.
  bool TryUnlockPlace(std::string_view placeKey, int64_t needFoot, int64_t needHeart);

  // ---- What the player has done (PlayerDataManager.Progress.cpp). None of these saves.

  void AddCompletedQuest(int id) { playerData.questDatas.push_back({id}); }
  bool IsCompletedQuest(int id) const;
  std::vector<CompletedQuest>& GetCompletedQuestIds() { return playerData.questDatas; }
  void AddCompletedPeriodicQuest(int id) { playerData.periodicQuestDatas.push_back({id}); }
  bool IsCompletedPeriodicQuest(int id) const;
  void ResetCompletedPeriodicQuest() { playerData.periodicQuestDatas.clear(); }
  // Forgets the completed daily quests and zeroes the daily counters.
  void ResetDailyQuest();
  void ResetSeasonalCount() { playerData.gamePlayData.ResetPeriodicCount(); }

  int GetFirstAttendanceCount() const { return playerData.gamePlayData.accumulatedFirstAttendanceCount; }
  void AddFirstAttendanceCount();

  std::vector<Post>& GetLocalPosts() { return playerData.localPostDatas; }

  void AddSpawnedGuest(int id);
  void RemoveSpawnedGuest(int id);
  const std::vector<int>& GetSpawnedGusetId() const { return playerData.fieldData.spawnedGuestList; }
  void AddSpawnedTrashCount() { ++playerData.fieldData.trashOnField; }
  void SubSpawnedTrashCount() { --playerData.fieldData.trashOnField; }

  // Negative once the timer has run out, or when none is set.
  TimeSpan GetRemainedTimeForScratcher() const;
  TimeSpan GetRemainedTimeForFoodTable() const;
  TimeSpan GetRemainedTimeForCleaner() const;
  TimeSpan GetRemainedTimeForPaperDesk() const;
  TimeSpan GetRemainedTimeForFlowerBed() const;
  TimeSpan GetRemainedTimeForRefrigerator() const;
  TimeSpan GetRemainedTimeForFlowerPot(int potIndex) const;
  TimeSpan GetRemainedTimeForWaterPool() const;

  float SFX() const { return playerData.option.sfx; }
  float BGM() const { return playerData.option.bgm; }
  bool PushOff() const { return playerData.option.pushOff; }
  void SetSFX(float volume) { playerData.option.sfx = volume; }
  void SetBGM(float volume) { playerData.option.bgm = volume; }
  void SetPushOff(bool off) { playerData.option.pushOff = off; }

  // The play log: first meetings and one-time flags, kept on the device outside the save. Empty when absent.
  static std::string GetGamePlayLog(std::string_view key);
  static void SetGamePlayLog(std::string_view key, std::string value);
  // Logs the present moment under a key that has no entry yet, and tells whether it had none.
  static bool LogFirstTime(std::string_view key);

  PlayerData playerData;

  static inline bool Initialized = false;
  // The time away that the load measured.
  static inline TimeSpan SessionInterval;
  static inline int UID = 0;
  // The number of the seasonal event that is on, or 0. The event calendar keeps it; it words the alert for too few
  // seasonal points.
  static inline int CurrentEventType = 0;

  static inline engine::Signal<> OnUpdateCurrency, OnUpdatePassPoint, OnUpdateDecoration, OnUpdateTool, OnUpdateStaff;
  // With the new count.
  static inline engine::Signal<int> OnUpdateDecorationCount, OnUpdateToolCount, OnUpdateStaffCount;
  // For the interface: a finished text for the alert line (to show for 1 s), the key of a badge to show, and a skin
  // gain, on which the shop refreshes.
  static inline engine::Signal<const std::string&> OnAlert, OnShowBadge;
  // A finished text that the player must not miss, for the alert line for long enough to be read.
  static inline engine::Signal<const std::string&> OnNotice;
  static inline engine::Signal<> OnAddSkin;
  // The model has been replaced during play by the copy that another device saved on the server.
  static inline engine::Signal<> OnReplaced;

 private:
  void OnResponseGetUser(const ResPacketGetUser& reply);
  engine::Routine AskAgainLater();
  // Whether a save may go to the server as it is. After a refused one it may not, until a fresh sign-in has shown
  // that no other device has saved there since this one last did.
  enum class ServerCopy { Known, Checking, Unchecked };
  void SaveOnServer();
  // A refused save is looked into, and sent once more if it may be; one sent after that is not.
  void SendToServer(bool afterCheck);
  void CheckServerCopy();
  void OnServerCopyChecked(const std::optional<ResPacketGetUser>& reply);
  // Goes on from what another device saved, as a start would, giving up what this one played since its last save.
  void ContinueFrom(const PlayerData& server);
  // Receives what another copy received and this one has not, and tells how many. They are saved with the next save.
  int ReceiveClaims(const std::vector<Claim>& claims);
  engine::Routine SaveRoutine();
  static void StoreDeviceCopy(std::string record);

  engine::RoutineHandle saveRoutine;
  // The device's copy was set aside, and the player has not yet been told what is played instead.
  bool deviceCopyUnreadable = false;
  // Counts requests, and is only counted down to 1: every request but a run's first delays the write by a step.
  int saveExecution = 0;
  ServerCopy serverCopy = ServerCopy::Known;
  // While another copy's claims are received, each of which would save on the server; the caller makes one save for
  // them all.
  bool receivingClaims = false;
  // The token with which the server's copy was last seen.
  std::string checkedToken;
  // Server saves sent, and the number of the last that the server took.
  int serverSaves = 0;
  int lastAcceptedSave = 0;
};

inline PlayerDataManager& Player() { return PlayerDataManager::Instance(); }
inline GamePlayData& GamePlay() { return Player().GetGamePlayData(); }
