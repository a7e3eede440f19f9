#pragma once

#include "core/Prelude.h"
#include "data/CurrencyType.h"

class MiniGame;
class MiniGameBasketball;
class MiniGameFindGoal;
class MiniGameMatchCard;
class Place;
class Popup;
class StaffUIElement;
class PopupNetworkError;
class TutorialModel;

// The head-up display: the counters, the menu buttons, the alert line and the back key. Game code reaches it as Hud().
class GameUIManager final : public MonoSingleton<GameUIManager> {
 public:
  // ---- Set-up, visibility and status (GameUIManager.cpp)

  // Once the player's data is loaded.
  void Initialize();
  void UpdateOnStart();
  void UpdateOnTutorialStart();
  void UpdateOnTutorialEnd();
  void UpdateSeasonalEventButton();
  void UpdateAttendanceButton();
  void UpdatePlaces();
  // The menu and the counters.
  void SetCanvasesEnabled(bool enabled);
  // Asks the server for mail, and sets the badge by its answer.
  void CheckPost();
  // Covers the screen, for five seconds at most.
  void ShowLoading();
  void HideLoading();
  void StartFXCatnipShower();
  // The seconds left of a dog's rest; 0 or less while it is at work. Dogs that never rest are ignored.
  void UpdateStaffUI(int staffId, double seconds);
  // "bee", "shuffle", "card" or "basketball".
  void StartMiniGame(std::string_view name);
  void EndMiniGame();
  void StartStep(int step);

  // ---- The counters (GameUIManager.Counters.cpp)

  // Where a collected currency flies to, and the pulse when it gets there, if it has one.
  struct Arrival {
    Node* target = nullptr;
    void (GameUIManager::*pulse)() = nullptr;
  };

  void UpdateCurrencyUIText();
  Arrival ArrivalOf(CurrencyType type) const;
  void OnGetHeart();
  void OnGetFootPrint();
  void OnGetClam();
  void OnGetSeasonalCurrency();
  void OnGetItem();

  // ---- The alert line (GameUIManager.Alert.cpp)

  // Shows a finished text for that long and then fades it, where it hides least of the windows' controls, the menu's
  // badges and the characters. The text that is showing already is ignored.
  static void ShowAlert(const std::string& text, float duration = 1);
  // News of the house, which is not shown while a mini-game covers it.
  static void ShowHallAlert(const std::string& text, float duration = 1);
  // Empty when none is showing.
  const std::string& Alert() const { return last; }

  // ---- The menu (GameUIManager.Menu.cpp)
  // Whether the tutorial lets the player use the Catalogue and promote buttons; if not, an alert says why.
  bool CanProcess();
  void OnClickOpenPopupOrder();

  // ---- The promote button and the guide (GameUIManager.Guide.cpp)

  // The presses that fill the gauge; the next one calls a cat.
  static constexpr int PROMOTE_PRESS_COUNT = 6;

  void OnClickPromote();
  void OnClickGuide();
  // Every task of the guide has been rewarded.
  static bool GuideIsThrough();
  void CheckGuideCompleted();

  TutorialModel* tutorialModel = nullptr;
  MiniGame* miniGame = nullptr;
  MiniGameFindGoal* miniGameFindGoal = nullptr;
  MiniGameMatchCard* miniGameMatchCard = nullptr;
  MiniGameBasketball* miniGameBasketball = nullptr;

  // The menu lies under the windows, the counters and their effects over them.
  Canvas* UICanvas = nullptr;
  Canvas* CurrencyCanvas = nullptr;
  Canvas* LoadingCanvas = nullptr;
  // Takes the place of the first two in the display mode.
  Canvas* DisplayCanvas = nullptr;
  PopupNetworkError* popupNetworkError = nullptr;
  Node* FXRoot = nullptr;

  Node *heartUITarget = nullptr, *backpackUITarget = nullptr;
  // The jewel counter takes the place of the paw prints' while the shop is open.
  Node *hertUIRoot = nullptr, *footPrintUIRoot = nullptr, *jewelUIRoot = nullptr, *clamUIRoot = nullptr;
  Text *heartUI = nullptr, *footPrintUI = nullptr, *jewelUI = nullptr, *clamUI = nullptr;

  Button *buttonOrder = nullptr, *buttonPromote = nullptr, *buttonPromoteFast = nullptr, *buttonGuide = nullptr;
  Button *buttonShop = nullptr, *buttonCollections = nullptr, *buttonBackpack = nullptr, *buttonQuest = nullptr;
  Button *buttonSettings = nullptr, *buttonNotice = nullptr, *buttonPost = nullptr, *buttonScreenShot = nullptr;
  Button *buttonSeasonalEvent = nullptr, *buttonAttendance = nullptr, *buttonPass = nullptr;
  Node* promoteGaugeRoot = nullptr;
  Image* promoteGauge = nullptr;
  Node* swipeButtonRoot = nullptr;
  std::vector<StaffUIElement*> staffUIElements;

 private:
  // GameUIManager.Layout.cpp
  void Awake() override;
  View BuildCounters();
  View BuildLeftMenu();
  View BuildRightMenu();
  View BuildRestIndicators();
  View BuildBottomBar();
  View BuildAlert();

  void AddMiniGames();
  void SetMenuShown(bool shown);
  void OnUpdateFootPrint(int total);
  void OnSetScreenX(int x);
  void OnSetScreenY(int y);
  void UpdateBackpackButton();

  void Update() override;
  void LateUpdate() override;
  void OnBackKey();
  void OnClickPromoteFast();
  void OnClickAttendance();
  void OnClickSeasonalEvent();
  void OnClickScreenShot();
  Routine ShareScreenShot();

  // Connects the guide to the game's events.
  void InitializeGuide();

  Node *footUITarget = nullptr, *clamUITarget = nullptr, *passUITarget = nullptr, *seasonalCurrencyUITarget = nullptr;
  Node *seasonalUIRoot = nullptr, *backpackUIRoot = nullptr;
  Place *garden = nullptr, *lab = nullptr, *beach = nullptr;
  void PlaceAlert();
  void FollowWindowsWithAlert();
  Routine PlaceAlertOnceWindowsRest();

  Node* alertRoot = nullptr;
  // The line itself, which steps out of the way while windows open or close under it.
  Node* alertLine = nullptr;
  Text* alertText = nullptr;
  // Its usual height.
  float alertRest = 0;
  std::string last;
  // The windows that were open when the line was placed.
  std::vector<Popup*> alertOver;
  RoutineHandle placingAlert;
  ParticleSystem* FXCatnipShower = nullptr;
  Tween hideLoading, endCatnipShower;
  bool screenShotLocked = false;
  int promoteButtonCount = 0;
};

inline GameUIManager& Hud() { return GameUIManager::Instance(); }
