#pragma once

#include "ui/popup/Popup.h"

class LineGroup;
class LineItem;

// The Catalogue: every decoration, toy and dog with its price or state. The buying is the item detail window's.
class PopupOrder final : public PopupOf<Popup::Type::Order> {
 public:
  // Makes and binds the cards. Once, at start-up, before any card is looked up.
  void Init();
  void Open() override;
  void Close() override;

  void OnClickTab(int index);
  void OnClickDecorationTab(int index);
  void UpdateView();

 private:
  enum Tab { kDecorations, kToys, kDogs };
  enum Place { kHall, kLab, kGarden, kBeach, kPlaceCount };

  void Build() override;
  View KindTabs();
  View PlaceTabs();
  void FollowCamera();
  void ResetForTutorial();
  void UpdateTabs();
  static bool IsLocked(int place);
  static void ShowClam(bool show);

  int tabIndex = kDecorations;
  int decorationTabIndex = kHall;

  TabBar* tabs = nullptr;
  TabBar* decorationTabRoot = nullptr;
  Node* gardenTabLockIcon = nullptr;
  Node* beachTabLockIcon = nullptr;
  std::array<ScrollView*, kPlaceCount> decorationPages{};
  ScrollView* recipePage = nullptr;
  ScrollView* staffPage = nullptr;

  std::vector<LineGroup*> decorationLineGroups;
  std::vector<LineItem*> recipeLineItems;
  std::vector<LineItem*> staffLineItems;
};
