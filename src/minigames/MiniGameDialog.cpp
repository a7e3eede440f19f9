/*
 * Builds the panels for a game's rules and result. Both hand their content to Make, which frames
 * it and leaves it hidden until Show is called.
 */
#include "minigames/MiniGameDialog.h"

#include "core/ResourceManager.h"
#include "data/records/Inventory.h"
#include "minigames/Stagecraft.h"

View MiniGameDialog::Make(std::string_view titleKey, kit::Ribbon ribbon, const Views& content) {
  const View frame = kit::Frame(titleKey, {.width = 580, .ribbon = ribbon}).Column(content);
  // The component sits on the dimming layer, so Show and Hide switch the layer together with the
  // frame inside it. The frame is passed separately because it alone pops in.
  return kit::Dim().With({frame}).Hidden().Add<MiniGameDialog>(frame.node());
}

View MiniGameDialog::Rules(std::string_view titleKey, Sprite picture, std::string_view rulesKey, View startButton) {
  return Make(titleKey, kit::Ribbon::Mint,
              {kit::Well({kit::Picture(picture).Height(170)}), kit::Label(rulesKey), startButton});
}

View MiniGameDialog::Result(View prizes, View continueButton, View finishButton) {
  const Views content{kit::Label("minigame_result_content"), prizes, continueButton, finishButton};
  const View dialog = Make("minigame_result_title", kit::Ribbon::Coral, content);
  // From behind the frame, so that the words stay readable.
  stage::Confetti().Offset({0, 280}).Into(dialog.node()).node().SetSiblingIndex(0);
  return dialog;
}

void MiniGameDialog::Show(float seconds) {
  SetActive(true);
  tween::PopIn(frame, seconds);
}

View MiniGameDialog::Prize(int itemId, Text*& amount) {
  // The amount label starts empty, and the caller fills it through the pointer bound here.
  return kit::Card({kit::Picture(ResourceManager::GetItemSprite(itemId), 92),
                    kit::Words(GameItem{.id = itemId}.Name(), theme::OneLine(theme::kNote)).Size(128, 26),
                    kit::Label({}, theme::OneLine(theme::kHeading)).Size(128, 36).Bind(amount)});
}
