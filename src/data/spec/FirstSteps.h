#pragma once

#include <array>
#include <string_view>
#include <utility>

// What every player begins with and what the tutorial has them do, which both the game and the check of its balance
// data name.
namespace FirstSteps {

inline constexpr int kSeatType = 8;
// The rats' holes, one decoration type whose levels are the rats' own.
inline constexpr int kRatWorkPlaceType = 18;

// A new player owns the first toy and the first dog, and the first cat comes for that toy.
inline constexpr int kFirstTool = 1;
inline constexpr int kFirstDog = 1;
inline constexpr std::string_view kFirstCat = "cat_1";

// What the tutorial has the player buy: level slot 1 of the first seat and of the first rat's hole.
inline constexpr std::string_view kFirstSeat = "8_1";
inline constexpr std::string_view kFirstRat = "18_1";
inline constexpr int kFirstPurchaseSlot = 1;
inline constexpr std::pair<int, int> kTutorialPurchases[] = {{kSeatType, kFirstPurchaseSlot},
                                                             {kRatWorkPlaceType, kFirstPurchaseSlot}};

// The tutorial's steps in their order: the dialogue whose end starts each, the one that its own end starts, and the
// targets that its pages point at, each a key that the game gives to a button or a thing of the world. The first cat
// asks for "tutorial_3" when it has sat down, and the heart that it leaves asks for "tutorial_6".
struct TutorialStep {
  static constexpr size_t kMostPages = 4;

  int number = 0;
  std::string_view after = {};
  std::string_view then = {};
  // In order; the rest are empty.
  std::array<std::string_view, kMostPages> pages = {};
};
// clang-format off
inline constexpr TutorialStep kTutorialSteps[] = {
    {1, "tutorial_1", "tutorial_2", {"hud_catalogue", "catalogue_seat", "detail_buy"}},
    {2, "tutorial_3", "tutorial_4", {"main_drag_left"}},
    {3, "tutorial_4", "tutorial_5", {"hud_catalogue", "catalogue_tab_lab", "catalogue_rat", "detail_buy"}},
    {4, "tutorial_5", {}, {"main_drag_right"}},
    {5, {}, {}, {"first_customer"}},
    {6, "tutorial_6", "tutorial_7", {"dropped_heart"}},
    {7, "tutorial_7", "tutorial_8", {"hud_promote"}},
    {8, "tutorial_8", {}, {"hud_guide"}},
    // Each new facility has one, 100 above its decoration type.
    {114, "tutorial_114", {}, {"prop_cleaner"}},
    {115, "tutorial_115", {}, {"prop_paper_desk"}},
    {116, "tutorial_116", {}, {"prop_flower_bed"}},
    {117, "tutorial_117", {}, {"prop_refrigerator"}},
    {121, "tutorial_121", {}, {"prop_pool_toy"}},
    {125, "tutorial_125", {}, {"prop_restaurant"}},
};
// clang-format on

}  // namespace FirstSteps
