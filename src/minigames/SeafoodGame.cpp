/*
 * Keeps the haul of a game in itemDummies, from which the tray, the result and the payment are all
 * taken. NewGame empties it, WinSeafood adds to it, OpenReward writes it into the result, and
 * OnClickFinishGame hands it to the player. The exit button leads to the same result, so leaving
 * early still passes through the payment.
 */
#include "minigames/SeafoodGame.h"

#include "core/SoundManager.h"
#include "data/PlayerDataManager.h"
#include "minigames/MiniGameDialog.h"
#include "minigames/Stagecraft.h"
#include "ui/widgets/ItemSlot.h"

SeafoodGame::SeafoodGame(int firstItem) {
  // A first item of 10 would give the kinds the ids 10, 11 and 12.
  for (GameItem& item : itemDummies) item.id = firstItem++;
}

void SeafoodGame::BuildInterface(std::string_view titleKey, Sprite picture, std::string_view rulesKey) {
  Views slots;
  Views prizes;
  for (int kind = 0; kind < kKinds; ++kind) {
    // Bind fills rewardSlots[kind], which the next two lines already write through.
    slots.push_back(View().Add<ItemSlot>(false).Bind(rewardSlots[kind]));
    rewardSlots[kind]->ID = itemDummies[kind].id;
    rewardSlots[kind]->dataInjection = true;
    prizes.push_back(MiniGameDialog::Prize(itemDummies[kind].id, resultPopupTexts[kind]));
  }
  View(node()).With({
      kit::SafeArea({
          stage::Plate({kit::Label({}, theme::OneLine(theme::Sized(theme::kHeading, 34))).As(FIELD(levelText)),
                        kit::Label({}, theme::kNote).As(FIELD(bestScoreText))})
              .Width(280)
              .At(anchor::kTop, {0, -24}),
          stage::Plate({kit::Row(slots)}).At(anchor::kBottom, {0, 18}),
      }),
      MiniGameDialog::Rules(
          titleKey, picture, rulesKey,
          kit::Button("minigame_start").Named("buttonStartGame").OnClick(this, &SeafoodGame::OnClickStartGame))
          .As(FIELD(startPopup)),
      MiniGameDialog::Result(
          kit::Well({kit::Row(prizes)}),
          kit::Button("minigame_continue", kit::Positive)
              .As(FIELD(buttonAheadGame))
              .OnClick(this, &SeafoodGame::OnClickAheadGame),
          kit::Button("minigame_collect").Named("buttonFinishGame").OnClick(this, &SeafoodGame::OnClickFinishGame))
          .As(FIELD(resultPopup)),
      ExitButton("buttonExit"),
  });
}

void SeafoodGame::NewGame() {
  level = 1;
  aheadAble = true;
  // Only the amounts are cleared; the ids from the constructor have to last for every game.
  for (GameItem& item : itemDummies) item.amount = 0;
  resultPopup->Hide();
  startPopup->Show();
}

void SeafoodGame::ShowProgress(std::string levelLabel, int bestScore) {
  levelText->SetText(std::move(levelLabel));
  bestScoreText->SetText(Localized("best_score", N0(bestScore)));
  UpdateTray();
}

void SeafoodGame::UpdateTray() {
  for (int kind = 0; kind < kKinds; ++kind) {
    rewardSlots[kind]->Data = itemDummies[kind];
    rewardSlots[kind]->UpdateView();
  }
}

void SeafoodGame::WinSeafood() {
  const int kind = Random::Range(0, kKinds);
  const int most = level + 3;
  // The upper end of Range is exclusive, hence the + 1: level 1 wins 1 to 4 pieces and level 5
  // wins 1 to 8.
  itemDummies[kind].amount += Random::Range(1, most + 1);
  UpdateTray();
  Node& slot = rewardSlots[kind]->node();
  tween::Progress(slot, 0.5f, [&slot](float t) { slot.SetScale(Lerp(1.5f, 1, t)); }).SetEase(Ease::OutBack);
}

void SeafoodGame::OpenReward() {
  startPopup->Hide();
  resultPopup->Show();
  SoundManager::PlaySFX("ui_sfx_firecracker");
  buttonAheadGame->SetActive(aheadAble);
  for (int kind = 0; kind < kKinds; ++kind) {
    resultPopupTexts[kind]->SetText("+" + Localized("cnt_seafood", itemDummies[kind].amount));
  }
}

void SeafoodGame::OnClickExit() {
  // Has to be set before OpenReward, which reads it to hide the continue button, so a player who
  // leaves can only collect.
  aheadAble = false;
  StopPlaying();
  OpenReward();
}

void SeafoodGame::OnClickFinishGame() {
  for (const GameItem& item : itemDummies) Player().AddItem(item.id, item.amount);
  Close();
}
