/*
 * Checks which seasonal event holds at given times, mostly at the edges of the windows, and then
 * lets the clock run over the end of one during play.
 */
#include "progression/events/PeriodicEventManager.h"

#include "support/Managers.h"

#include <gtest/gtest.h>

using enum PeriodicEvent::EventType;

TEST(PeriodicEventManager, WindowsEndAtTheMidnightBeforeTheirLastDate) {
  const std::pair<DateTime, PeriodicEvent::EventType> cases[] = {
      {{2024, 10, 23, 23, 59, 59}, None}, {{2024, 10, 24}, Halloween},
      {{2024, 11, 24}, Halloween},        {{2024, 11, 24, 0, 0, 1}, None},
      {{2024, 12, 31, 23}, Christmas},    {{2025, 1, 10}, Christmas},
      {{2025, 1, 16, 12}, None},          {{2025, 3, 29}, Valentine},
      {{2025, 4, 16}, ChildrensDay},      {{2025, 7, 31}, None},
      {{2025, 9, 19}, SummerEvent},
  };
  for (const auto& [time, type] : cases) {
    // When there is no event, a default one stands in, whose type has to be None.
    EXPECT_EQ(PeriodicEventManager::EventAt(time).value_or(PeriodicEvent()).eventType, type) << time.ToString();
  }
}

TEST(PeriodicEventManager, TheEventOfARunOutlastsItsWindow) {
  LoadNewPlayer({2026, 9, 19, 23, 59, 58});
  PeriodicEventManager::Init();
  EXPECT_FALSE(PeriodicEventManager::IsPeroidicEventEnabled()) << "during the tutorial";
  GamePlay().tutorialFinished = true;
  EXPECT_TRUE(PeriodicEventManager::IsPeroidicEventEnabled());

  // The run began two seconds before the midnight that ends the summer event, so this crosses it.
  // The event is then off, but its currency keeps the summer icon.
  Loop::Run(4);
  EXPECT_FALSE(PeriodicEventManager::IsPeroidicEventEnabled());
  EXPECT_EQ(ResourceManager::Icon(CurrencyType::SeasonalPoint).Name(), "icon_summer");
}
