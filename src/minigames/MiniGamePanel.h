#pragma once

#include "core/Prelude.h"

// The base of the four mini-games: a stage that covers the screen on a canvas of its own. Add one to a new node under
// any parent; it stays hidden, and unbuilt, until its game first starts.
class MiniGamePanel : public Component {
 public:
  // True while any mini-game is open. The world takes no taps then.
  static inline bool IsOpened = false;

  // Starts the game, or starts it afresh. It neither checks nor spends the plays that are left.
  void StartMiniGame();

 protected:
  // Runs once, at the first start.
  virtual void Build() = 0;
  virtual void NewGame() = 0;
  virtual void OnClickExit() = 0;

  // The round button in the corner. Add it last, so that it lies over the game's dialogs.
  View ExitButton(std::string name);
  // Hides the stage and ends whatever was under way on it.
  void Close();

  bool hidesCurrencyBar = true;

 private:
  void Awake() final;
  void StopEverything();

  bool inited = false;
};
