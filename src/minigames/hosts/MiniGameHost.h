#pragma once

#include "ui/popup/Popup.h"

struct PlayAllowance;

// Whoever stands for a mini-game in the world. While it is shown it keeps the game's free plays topped up and wears a
// bubble if any are left, and a tap on it opens the game's entry window.
class MiniGameHost : public Component {
 protected:
  struct Game {
    const PlayAllowance& allowance;
    Signal<>& onStartNewGame;
    Popup::Type entry;
    Sprite sign;
    // How far above the host's feet the bubble is, in world units.
    float height;
  };

  explicit MiniGameHost(const Game& game) : game(game) {}

  // Overrides call these too.
  void Awake() override;
  void OnEnable() override;
  virtual void OnClick();

 private:
  void UpdateBubble();

  const Game game;
  Node* bubbleRect = nullptr;
};

// The host of the cup shuffle, on a staff dog's body. It patrols its own patch of the beach.
class Jindo final : public MiniGameHost {
 public:
  Jindo();

 private:
  void OnEnable() override;
  Routine Patrol();
};

// The host of the card game, on a staff dog's body.
class Sapsal final : public MiniGameHost {
 public:
  Sapsal();
};

// The host of the basketball game, on the prop of the pool toy.
class Basketball final : public MiniGameHost {
 public:
  Basketball();

 private:
  void OnClick() override;
};
