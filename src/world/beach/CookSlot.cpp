/*
 * Builds one row of the restaurant's menu and serves its dish. Awake lays out the widgets and
 * binds them to the members, which UpdateView then fills from the menu, the recipe and the
 * player's stock. A tap goes through OnClickSlot, which pays out and raises OnProcessServe. The
 * row does not redraw itself after that: whoever listens to the signal has to call UpdateView.
 */
#include "world/beach/CookSlot.h"

#include "core/ResourceManager.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupReward.h"
#include "ui/widgets/ItemSlot.h"
#include "world/beach/Cook.h"
#include "world/beach/Menu.h"

namespace {

constexpr float kDishEdge = 99;
constexpr float kIngredientEdge = 48;
constexpr float kIngredientWidth = 88;

}  // namespace

void CookSlot::Awake() {
  View(node())
      .Background("ui_round", theme::kWell)
      .Column({Heading(), Ingredients()})
      .Spacing(kit::kTightGap)
      .Padding({16, 8, 16, 14});
}

View CookSlot::Heading() {
  constexpr Text::Style kStamp = theme::OneLine(theme::Colored(theme::kSmall, theme::kWhite));
  const View stamp = kit::Tag({kit::Label("restaurant_sold_out", kStamp)}, theme::kBad).CenteredAt(anchor::kCenter);
  const View price =
      kit::Row({kit::Picture("icon_clam", 28), kit::Words({}, theme::kNumber).As(FIELD(expectedRewardText))});
  const View serve =
      kit::Column({kit::Label("restaurant_serve", theme::OneLine(theme::kSmall)), price.Spacing(kit::kTightGap)});
  return kit::Row({
      kit::Picture({}, kDishEdge).As(FIELD(icon)).With({stamp.Rotated(12).As(FIELD(soldOutTag))}),
      kit::Column({
                      kit::Words({}, theme::Left(theme::kBody)).As(FIELD(foodName)),
                      kit::Words({}, theme::Left(theme::kNote)).As(FIELD(remainedOrderCount)),
                  })
          .Spacing(4)
          .Grow(),
      kit::ButtonWith({serve.Spacing(0)})
          .Size(160, 90)
          .Grow(0)
          .As(FIELD(buttonOrder))
          .OnClick(this, &CookSlot::OnClickSlot),
  });
}

View CookSlot::Ingredients() {
  Views cells;
  for (ItemSlot*& slot : slots) {
    // As has set the slot member by the time this line ends, which is why the next lines can reach
    // into the widget.
    cells.push_back(View().Add<ItemSlot>(/*named=*/false).As(FIELD(slot)).Width(kIngredientWidth).Padding(6));
    slot->dataInjection = true;
    slot->icon->node().SetSize({kIngredientEdge, kIngredientEdge});
  }
  return kit::Row(cells).Spacing(8).Justified(Align::Start);
}

void CookSlot::UpdateView() {
  const Cook& dish = *Menu::Dish(SlotOrder);
  const int servings = Menu::Servings(SlotOrder);
  foodName->SetText(Localized(Format("food_{0}", dish.id)));
  remainedOrderCount->SetText(Localized("popup_restaurant_order_cnt", servings));
  expectedRewardText->SetText(N0(dish.Reward()));
  icon->SetSprite(ResourceManager::GetFoodSprite(dish.id));
  soldOutTag->SetActive(servings == 0);
  // This changes only the look. The button still takes taps when it is quiet, and OnClickSlot then
  // tells the player what is wrong.
  kit::SetStyle(*buttonOrder, servings > 0 && dish.Serveable() ? kit::Primary : kit::Quiet);

  // There are six cells, as many as the longest recipe needs. A dish with two ingredients fills
  // cells 0 and 1 and hides the other four.
  for (size_t index = 0; index < slots.size(); ++index) {
    ItemSlot& slot = *slots[index];
    slot.SetActive(index < dish.ingredients.size());
    if (index >= dish.ingredients.size()) continue;
    slot.Data = dish.ingredients[index];
    slot.ID = slot.Data.id;
    slot.UpdateView();
    slot.Amount().color = Cook::InStock(slot.Data) ? theme::kInk : theme::kBad;
  }
}

void CookSlot::OnClickSlot() {
  const Cook& dish = *Menu::Dish(SlotOrder);
  // Sold out is tested first, so a dish that is both sold out and short of ingredients gives the
  // sold-out alert.
  if (Menu::Servings(SlotOrder) == 0) return GameUIManager::ShowAlert(Localized("sold_out_alert"));
  if (!dish.Serveable()) return GameUIManager::ShowAlert(Localized("lack_ingredients"));
  dish.Serve();
  Menu::TakeServing(SlotOrder);
  PopupReward::ShowClams(dish.Reward());
  // Raised last, when the items, the clams and the servings have all changed, so that listeners
  // draw the new state. Other rows may need the same ingredients and have to be redrawn too.
  OnProcessServe.Raise();
}
