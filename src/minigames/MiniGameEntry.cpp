/*
 * Provides the entry window shared by four mini-games, which differ in the data their constructors
 * hand over. Open offers either the free button or the advert button, depending on the game's
 * allowance. Both spend a play and then meet in Play, which raises the game's start signal if it
 * has one, starts the game by name and closes the window.
 */
#include "minigames/MiniGameEntry.h"

#include "data/PlayerDataManager.h"
#include "minigames/PlayAllowance.h"
#include "minigames/basketball/MiniGameBasketball.h"
#include "minigames/cards/MiniGameMatchCard.h"
#include "minigames/shuffle/MiniGameFindGoal.h"
#include "services/AdNetworkManager.h"
#include "ui/hud/GameUIManager.h"
#include "ui/kit/Diorama.h"
#include "ui/popup/FramePopIn.h"

// The name is also part of text keys and of the poster's sprite: "bee" leads to
// minigame_bee_title, minigame_bee_invitation and bee_poster. This game has no start signal, which
// Play allows for.
PopupCorgi::PopupCorgi()
    : PopupOf({.name = "bee",
               .host = "dog06_01",
               .backdrop = "diorama_garden",
               .allowance = PlayAllowance::kBee,
               .placement = "minigame",
               .onStartNewGame = nullptr,
               .ribbon = kit::Ribbon::Orange,
               .prizes = {"icon_heart", "icon_jewel"}}) {}

PopupJindo::PopupJindo()
    : PopupOf({.name = "shuffle",
               .host = "dog12_01",
               .backdrop = "diorama_beach",
               .allowance = PlayAllowance::kShuffle,
               .placement = "minigame_shuffle_play",
               .onStartNewGame = &MiniGameFindGoal::OnStartNewGame,
               .ribbon = kit::Ribbon::Coral,
               .prizes = {"item_09", "item_10", "item_11"}}) {}

PopupSapsal::PopupSapsal()
    : PopupOf({.name = "card",
               .host = "dog13_01",
               .backdrop = "diorama_hall",
               .allowance = PlayAllowance::kCard,
               .placement = "minigame_card_play",
               .onStartNewGame = &MiniGameMatchCard::OnStartNewGame,
               .ribbon = kit::Ribbon::Lilac,
               .prizes = {"item_12", "item_13", "item_14"}}) {}

PopupBasketball::PopupBasketball()
    : PopupOf({.name = "basketball",
               .host = "deco21_1",
               .backdrop = "diorama_garden",
               .allowance = PlayAllowance::kBasketball,
               .placement = "minigame_basketball_play",
               .onStartNewGame = &MiniGameBasketball::OnStartNewGame,
               .ribbon = kit::Ribbon::Sky,
               .prizes = {"icon_heart", "item_01", "item_02", "item_03"}}) {}

// Needs Build to have run, since propImage is bound there. The sprite is set first, so that the
// native size is taken from the new picture and not from the old one.
void PopupBasketball::SetImage(Sprite sprite) {
  propImage->SetSprite(sprite);
  propImage->SetNativeSize();
}

void MiniGameEntry::Build() {
  Views prizes{kit::Label("minigame_prizes", theme::kSmall)};
  for (const Sprite prize : game.prizes) prizes.push_back(kit::Picture(prize, 56));
  Window(fmt::format("minigame_{}_title", game.name), {.width = kit::kDioramaFrameWidth, .ribbon = game.ribbon})
      .Column({
          kit::Diorama(game.backdrop, {kit::Figure(game.host, -140, 1).Height(170).As(FIELD(propImage)),
                                       kit::Figure(fmt::format("{}_poster", game.name), 95, 1).Width(250)}),
          kit::Label(fmt::format("minigame_{}_invitation", game.name)),
          kit::Row(prizes),
          kit::Label({}, theme::kNote).As(FIELD(playsLeft)),
          kit::Button("minigame_play").As(FIELD(buttonPlay)).OnClick(this, &MiniGameEntry::OnClickPlay),
          kit::AdvertButton("minigame_play").As(FIELD(buttonPlayAd)).OnClick(this, &MiniGameEntry::OnClickPlayAd),
      });
}

void MiniGameEntry::Open() {
  Popup::Open();
  PopInOnScreen(*popupRect, 0.25f);
  // Read once, so that the buttons and the text agree and exactly one of the two buttons is
  // active.
  const bool free = game.allowance.HasFreePlay();
  buttonPlay->SetActive(free);
  buttonPlayAd->SetActive(!free);
  // `count` points to a member of the play record, which lets this shared code read each game's
  // own counter.
  playsLeft->SetText(
      Localized(free ? "minigame_plays_left" : "minigame_no_plays_left", GamePlay().*game.allowance.count));
}

void MiniGameEntry::OnClickPlay() {
  // Not checked again here, because Open shows this button only while a free play is left.
  game.allowance.SpendFreePlay();
  Play();
}

void MiniGameEntry::OnClickPlayAd() {
  // Asked before the advert is offered, so that nobody watches one for a play that cannot be
  // granted.
  if (game.allowance.RefuseIfExhausted()) return;
  AdNetworkManager::Offer(game.placement, [this] {
    // Spent inside the callback, so an offer that never calls back costs no play.
    game.allowance.SpendAdvertPlay();
    Play();
  });
}

void MiniGameEntry::Play() {
  // Raised ahead of StartMiniGame, so listeners hear of the new game before the HUD is told to
  // start it.
  if (game.onStartNewGame) game.onStartNewGame->Raise();
  Hud().StartMiniGame(game.name);
  OnClickClose();
}
