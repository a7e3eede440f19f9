#pragma once

#include "ui/popup/Popup.h"

struct PlayAllowance;

// The window between a host and its mini-game. It offers a free play while any are left, and otherwise a play through
// an advert.
class MiniGameEntry : public Popup {
 public:
  void Open() override;

 protected:
  struct Game {
    // Starts the game, and names its texts and its poster.
    const char* name;
    const char* host;
    const char* backdrop;
    const PlayAllowance& allowance;
    const char* placement;
    Signal<>* onStartNewGame;
    kit::Ribbon ribbon;
    std::vector<Sprite> prizes;
  };

  explicit MiniGameEntry(Game game) : game(std::move(game)) {}

  // The picture of the host.
  Image* propImage = nullptr;

 private:
  void Build() override;
  void OnClickPlay();
  void OnClickPlayAd();
  void Play();

  const Game game;
  Text* playsLeft = nullptr;
  Button* buttonPlay = nullptr;
  Button* buttonPlayAd = nullptr;
};

class PopupCorgi final : public PopupOf<Popup::Type::Corgi, MiniGameEntry> {
 public:
  PopupCorgi();
};

class PopupJindo final : public PopupOf<Popup::Type::MinigameShuffle, MiniGameEntry> {
 public:
  PopupJindo();
};

class PopupSapsal final : public PopupOf<Popup::Type::MinigameCard, MiniGameEntry> {
 public:
  PopupSapsal();
};

class PopupBasketball final : public PopupOf<Popup::Type::Basketball, MiniGameEntry> {
 public:
  PopupBasketball();

  // Shows the pool toy that stands in the garden now.
  void SetImage(Sprite sprite);
};
