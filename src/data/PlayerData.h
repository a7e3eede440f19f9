#pragma once

#include <bitset>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/GamePlayData.h"
#include "data/records/Claim.h"
#include "data/records/DecorationData.h"
#include "data/records/Inventory.h"
#include "data/records/Post.h"
#include "data/records/SkinData.h"
#include "data/records/StaffData.h"
#include "data/records/ToolData.h"
#include "data/spec/GameSpec.h"
#include "engine/base/Signal.h"
#include "engine/storage/Json.h"

// What lies about in the world.
struct FieldData {
  int trashOnField = 0;
  std::vector<int> spawnedGuestList;
  JSON_MEMBERS(trashOnField, spawnedGuestList)
};

// A cat or guest in the album.
struct CollectionData {
  std::string key;     // its customer id
  int serveCount = 0;  // saved, never counted
  bool rewarded = false;
  JSON_MEMBERS(key, serveCount, rewarded)
};

// A quest whose reward has been taken.
struct CompletedQuest {
  int id = 0;
  JSON_MEMBERS(id)
};

// The whole saved state of one player. Its JSON is both the device's copy and the server's, so keys are never renamed.
// The game changes it through PlayerDataManager. Tools, dogs and items lie in deques: pointers to them stay good.
struct PlayerData {
  struct Option {
    float sfx = 1;
    float bgm = 1;
    bool pushOff = false;
    JSON_MEMBERS(sfx, bgm, pushOff)
  };

  // The shop's daily free jewels.
  struct PaymentData {
    engine::Moment dailyJewelPurchasedDateStr;
    JSON_MEMBERS(dailyJewelPurchasedDateStr)

    engine::DateTime DailyJewelPurchasedDate() const { return *dailyJewelPurchasedDateStr; }
    bool CanPurchaseDailyJewel() const;
  };

  // A blank to read into, which is not valid.
  PlayerData() = default;
  // A new player, created at that time of the server clock.
  explicit PlayerData(double createdTimeStamp);

  bool isValid = false;
  Option option;
  int64_t inFront = 0;      // hearts waiting at the front desk
  int64_t inFrontClam = 0;  // clams waiting at the beach desk
  int64_t heart = 0;
  int64_t footPrint = 0;  // the collected ones and every bonus; recomputed after a load
  int64_t jewel = 0;
  int64_t clam = 0;
  int64_t seasonalPoint = 0;
  int64_t passPoint = 0;  // toward the next pass level
  int64_t accumulatedFootPrint = 0;
  int freeAdCoupon = 0;
  FieldData fieldData;
  GamePlayData gamePlayData;
  double firstLogin = 0;  // milliseconds since 1970
  double lastLogin = 0;
  PaymentData paymentData;
  std::vector<DecorationData> equippedDecorationDataList;
  std::vector<DecorationData> purchasedDecorationDataList;
  std::deque<ToolData> toolDatas;
  std::deque<StaffData> staffDatas;
  std::deque<CollectionData> collectionDatas;
  std::vector<CompletedQuest> questDatas;
  std::vector<Post> localPostDatas;
  std::vector<CompletedQuest> periodicQuestDatas;
  SkinData skinData;
  Inventory inventory;
  // Every post and coupon received, oldest first.
  std::vector<Claim> claims;
  JSON_MEMBERS(isValid, option, inFront, inFrontClam, heart, footPrint, jewel, clam, seasonalPoint, passPoint,
               accumulatedFootPrint, freeAdCoupon, fieldData, gamePlayData, firstLogin, lastLogin, paymentData,
               equippedDecorationDataList, purchasedDecorationDataList, toolDatas, staffDatas, collectionDatas,
               questDatas, localPostDatas, periodicQuestDatas, skinData, inventory, claims)

  // Prepares a record that was just made or read, once the balance data is in: it drops or mends what is damaged
  // (repeats, numbers out of range), sets aside what has no balance row, and builds the lookup tables.
  void Initialize();
  // The record as it is saved: with what was set aside back in its lists.
  PlayerData SavedForm() const;

  // The totals over every bought decoration level and every owned skin.
  int64_t Capacity() const { return capacity_; }
  int64_t CapacityClam() const { return capacityClam_; }
  int64_t HeartAcq() const { return heartAcq_; }
  int64_t HeartIncrease() const { return heartIncrease_; }
  void UpdateFootPrint();
  void UpdateCapacity();
  void UpdateHeartAcquisition();
  void UpdateHeartIncrease();
  // All four of them.
  void UpdateTotals();

  bool IsPurchased(std::string_view id) const { return DecorationDataDictionary.contains(id); }
  bool IsPurchased(std::string_view id, int index) const;
  const DecorationData* GetEquippedDecorationData(std::string_view id) const;
  // Buys and wears a level. False when it is bought already, or is no level of any decoration.
  bool AddDecorationData(const DecorationData& data);
  // False when that level is not bought.
  bool EquipDecoration(std::string_view id, int index);

  void AddToolData(const ToolData& tool);
  ToolData* GetToolData(int id);
  StaffData* GetStaffData(int id);

  bool HasClaim(std::string_view id) const;

  bool IsCollected(std::string_view id) const { return CollectedCustomerDictionary.contains(id); }
  // False when it is in the album already.
  bool AddCollection(std::string_view id);
  bool IsCollectionRewarded(std::string_view id) const;
  void SetCollectionRewarded(std::string_view id);

  // The player was made in this run.
  static inline bool IsFirstLogin = false;
  // With the new number of album entries, and the new foot-print total.
  static inline engine::Signal<int> OnUpdateAddCollection, OnUpdateFootPrint;

 private:
  template <class Value>
  using ById = std::map<std::string, Value, std::less<>>;

  // What the balance data in use has no row for. The player may have earned it under other balance data, and has it
  // again when that returns.
  struct SetAside {
    std::deque<ToolData> tools;
    std::deque<StaffData> staff;
    std::deque<CollectionData> collection;
    std::vector<CompletedQuest> quests;
    SkinData skins;
  };

  void Sanitize();
  int64_t SumOfDecorations(int SpecEffects::* effect) const;

  // The lists above by id: the bought level slots, the worn level, and the position in collectionDatas.
  ById<std::bitset<DecorationSpecData::SERIES>> DecorationDataDictionary;
  ById<DecorationData> EquippedDecorationDataDictionary;
  ById<size_t> CollectedCustomerDictionary;
  SetAside setAside_;
  int64_t capacity_ = 0;
  int64_t capacityClam_ = 0;
  int64_t heartAcq_ = 0;
  int64_t heartIncrease_ = 0;
};
