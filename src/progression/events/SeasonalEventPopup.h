#pragma once

#include "progression/events/PeriodicEventManager.h"
#include "ui/popup/Popup.h"

class LineItem;
class PackageItem;
class QuestItemUI;

// The window of a seasonal event, dressed for the occasion: under its banner, the player's seasonal points and the
// time that is left, it has a stall of the event's costumes and decorations and the day's seasonal quests. An event
// with a game of its own adds a page for it.
class SeasonalEventPopup : public Popup {
 public:
  // Opens the window of the event that is on by the server's clock, if the player may take part.
  static void OpenCurrent();

  void Open() override;
  void Close() override;

 protected:
  void Build() override;
  virtual void UpdateView();

  // The page of the next tab.
  void AddPage(View page);
  // The text key of the third tab, for an event that has a game.
  virtual std::string GameTabKey() const { return {}; }

  PeriodicEvent::EventType Event() const;
  int EventNumber() const { return static_cast<int>(Event()); }
  Sprite CurrencyIcon() const { return PeriodicEventManager::CurrencyIconOf(EventNumber()); }
  // The colour of the event's sunken areas.
  Color WellColor() const;
  // The main button of a game, with its price in the event's currency.
  View PayButton(std::string_view key, int price) const;

 private:
  View Banner();
  View Tabs();
  View Stall();
  View QuestList();
  void AddDecorationRows(Node& grid);
  void ShowPage(int index);
  void Reset();
  void UpdateCurrencyUIText();
  Routine UpdateTime();

  std::vector<LineItem*> lineItems;
  std::vector<QuestItemUI*> seasonalQuests;
  std::vector<PackageItem*> packageItems;
  Text* reamainedTimeText = nullptr;
  Text* eventCurrencyText = nullptr;
  TabBar* tabs = nullptr;
  Node* pages = nullptr;
};

class PopupHalloween final : public PopupOf<Popup::Type::Halloween, SeasonalEventPopup> {};
class PopupChristmas final : public PopupOf<Popup::Type::Christmas, SeasonalEventPopup> {};
