#pragma once

#include "data/records/Inventory.h"
#include "minigames/MiniGamePanel.h"

class ItemSlot;
class MiniGameDialog;

// What the cup shuffle and the card game share: levels that each win some of three kinds of seafood, the tray that
// shows the haul, and a result that offers one continue and pays when it is closed.
class SeafoodGame : public MiniGamePanel {
 public:
  static constexpr int kKinds = 3;

  int Level() const { return level; }
  const std::array<GameItem, kKinds>& Haul() const { return itemDummies; }

 protected:
  // The game is played for that item and the two after it.
  explicit SeafoodGame(int firstItem);

  virtual void OnClickStartGame() = 0;
  virtual void OnClickAheadGame() = 0;
  // Stops the clock and cancels whatever is pending.
  virtual void StopPlaying() = 0;

  // Adds the level plate, the tray, the two dialogs and the exit button over the stage.
  void BuildInterface(std::string_view titleKey, Sprite picture, std::string_view rulesKey);
  void NewGame() override;
  void ShowProgress(std::string levelLabel, int bestScore);
  // A random amount of one kind, more at higher levels.
  void WinSeafood();
  void OpenReward();

  int level = 1;
  // Whether the one continue of this game is still to be had.
  bool aheadAble = true;
  MiniGameDialog* startPopup = nullptr;
  MiniGameDialog* resultPopup = nullptr;

 private:
  void OnClickExit() final;
  void OnClickFinishGame();
  void UpdateTray();

  std::array<GameItem, kKinds> itemDummies;
  std::array<ItemSlot*, kKinds> rewardSlots{};
  std::array<Text*, kKinds> resultPopupTexts{};
  Text* levelText = nullptr;
  Text* bestScoreText = nullptr;
  Button* buttonAheadGame = nullptr;
};
