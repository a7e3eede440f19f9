/*
 * Builds one window with a grid of slots for crops and one for seafood, and keeps a pointer to
 * each slot. Opening the window refreshes the slots already made instead of making them again.
 * Each help button closes the window and then asks for a dialogue by name.
 */
#include "shop/collection/PopupBackpack.h"

#include "core/GameEventManager.h"
#include "ui/widgets/ItemSlot.h"

namespace {

// Item numbers run on from one pocket to the next: 1 to 8 are crops and 9 to 14 seafood.
constexpr int kLastCrop = 8;
constexpr int kLastSeafood = 14;

View HelpButton(std::string name) {
  return kit::Pressable(kit::Stack({kit::Picture("icon_question", 42)}).Size(70, 58)).Named(std::move(name));
}

}  // namespace

void PopupBackpack::Build() {
  Window("ui_popup_backpack_title", {.width = 660, .ribbon = kit::Ribbon::Orange})
      .Column({
          Pocket("ui_backpack_crops", 1, kLastCrop,
                 HelpButton("buttonAboutCrops").OnClick(this, &PopupBackpack::OnClickAboutAgricurture)),
          Pocket("ui_backpack_seafood", kLastCrop + 1, kLastSeafood,
                 HelpButton("buttonAboutSeafood").OnClick(this, &PopupBackpack::OnClickAboutSeafood)),
      });
}

View PopupBackpack::Pocket(std::string_view titleKey, int firstItem, int lastItem, View help) {
  const View grid = kit::Grid(4, {});
  // Both ends are included, so the crops pocket makes item_1 to item_8.
  for (int id = firstItem; id <= lastItem; ++id) {
    itemSlots.push_back(&grid.node().AddChild<ItemSlot>(fmt::format("item_{}", id)));
    itemSlots.back()->ID = id;
  }
  const View title = kit::Label(titleKey, theme::Left(theme::Sized(theme::kHeading, 26))).Grow();
  return kit::Well({kit::Row({title, help}).Padding({10, 0, 0, 0}), grid}).Spacing(2).Padding({12, 4, 12, 12});
}

void PopupBackpack::Explain(std::string dialogue) {
  // The window is told to close before the event goes out, so the dialogue's listeners run after
  // that.
  OnClickClose();
  GameEventManager::Send(DialogueEvent::START_DIALOGUE, std::move(dialogue));
}

void PopupBackpack::Open() {
  UpdateView();
  Popup::Open();
}

void PopupBackpack::UpdateView() {
  for (ItemSlot* slot : itemSlots) slot->UpdateView();
}
