#pragma once

#include <cstdint>
#include <optional>

#include "core/ResourceManager.h"
#include "engine/base/DateTime.h"

// One window of the event calendar. It ends with the midnight that begins its last date.
struct PeriodicEvent {
  // Also the `event_type` of decorations and skins.
  enum class EventType { None, Halloween, Christmas, Valentine, ChildrensDay, SummerEvent };

  // Pays seasonal points and shows them in the reward window.
  static void RewardSeasonalPoint(int64_t rewardAmount);
  // Only shows them, for points that were paid before.
  static void ShowSeasonalPoint(int64_t rewardAmount);

  EventType eventType = EventType::None;
  engine::DateTime start;
  engine::DateTime end;
};

// The calendar of the five seasonal events, and the event of this run.
class PeriodicEventManager {
 public:
  // Fixes the event of this run, after the login has set the server clock.
  static void Init();

  // The event that is on at that time, with the dates of that year.
  static std::optional<PeriodicEvent> EventAt(engine::DateTime time);
  // By the server's clock, and by the device's.
  static std::optional<PeriodicEvent> GetPeriodicEventType();
  static std::optional<PeriodicEvent> GetLocalPeriodicEventType();
  // An event is on and the tutorial is finished.
  static bool IsPeroidicEventEnabled();
  // For the `event_type` of a balance row: whether its goods are on sale, and the icon of their price.
  static bool IsRunning(int eventType);
  static engine::Sprite CurrencyIconOf(int eventType);

  // These follow the event of this run.
  static PeriodicEvent::EventType CurrentType() { return CurrentEnabledEvent.value_or(PeriodicEvent()).eventType; }
  // Halloween's points come from elsewhere.
  static bool VisitorsBringPoints();
  static CommonResource GetEventCurrencySpriteType();
  static engine::Sprite GetPerodicQuestRewardSprite();

  static inline std::optional<PeriodicEvent> CurrentEnabledEvent;
};
