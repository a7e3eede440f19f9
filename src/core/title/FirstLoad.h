#pragma once

#include "core/Prelude.h"
#include "progression/events/PeriodicEventManager.h"
#include "server/IRVManager.h"

// The title screen, which lies over everything until the game starts. It plays the prologue on a first run, slides
// in once the server can be reached, fills the loading bar and offers the ways to log in. Its two panels, for a lost
// server and for a version that is too old, can only quit. The first goes again when the server is back.
class FirstLoad final : public Component {
 public:
  static constexpr float kBarSeconds = 1;

  void InitBaackground(PeriodicEvent::EventType type);
  // The callback runs once: after the last page, or on skip.
  void StartPrologue(std::function<void()> callback);
  // False when the bar has still to fill; it then goes after kBarSeconds.
  bool HideLoadingBar();
  void ShowLoadingBar() { barRoot->SetActive(true); }
  void ShowLoginButtons(bool show);

  // Paces the start-up: 1 once the title has slid in, 2 once the loading bar is full.
  static inline int step = 0;

 private:
  void Awake() override;
  void Start() override;
  View LoadingBar();
  View LoginButtons();
  Routine TitleSequence();
  Tween FillBar();

  Routine WatchServer();
  void OnForceUpdate();

  // FirstLoad.Prologue.cpp
  View Prologue();
  Routine PrologueRoutine();
  void OnClickNext() { next = true; }
  void OnClickSkip();
  void EndPrologue();

  Node* barRoot = nullptr;
  Node* bar = nullptr;
  Node* title = nullptr;
  Image* bg = nullptr;
  Image* bgColor = nullptr;
  Node* loginButtons = nullptr;
  Node* popupForceUpdate = nullptr;

  Node* prologueRoot = nullptr;
  Node* touchNext = nullptr;
  Node* skip = nullptr;
  std::vector<Node*> prologuePages;
  RoutineHandle prologueRoutine;
  std::function<void()> onlickSkip;
  bool next = false;
};
