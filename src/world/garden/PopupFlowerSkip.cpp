/*
 * Sells the rest of a plant's growth for jewels. The opener sets PotIndex and the picture first;
 * from then on UpdateView runs every frame, keeping the price in step with the stage and closing
 * the window when there is nothing to skip.
 */
#include "world/garden/PopupFlowerSkip.h"

#include "core/SoundManager.h"
#include "data/PlayerDataManager.h"
#include "world/garden/Plant.h"
#include "world/garden/PottedPlant.h"

namespace {

// Before watering, the skip saves the rest of this spell and the whole watered one; after it, only
// the rest of the last.
constexpr int kUnwateredPrice = 40;
constexpr int kWateredPrice = 20;

}  // namespace

void PopupFlowerSkip::Build() {
  Window("popup_flower_skip_title", {.width = kit::kDioramaFrameWidth, .ribbon = kit::Ribbon::Mint})
      .Column({
          PottedPlant(kit::Picture().As(FIELD(plantIcon))),
          kit::Label("popup_flower_skip_content"),
          kit::PriceButton("popup_button_flower_skip", "icon_jewel", kit::Label({}, theme::kPrice).As(FIELD(price)))
              .As(FIELD(button))
              .OnClick(this, &PopupFlowerSkip::OnClickSkip),
      });
}

void PopupFlowerSkip::Open() {
  Popup::Open();
  UpdateView();
}

void PopupFlowerSkip::SetImage(Sprite sprite) {
  // Needs the window to be built, since Build is what fills plantIcon.
  plantIcon->SetSprite(sprite);
  plantIcon->SetNativeSize();
}

int64_t PopupFlowerSkip::GetJewelPrice() {
  const Plant::Stage stage = Plant(PotIndex).GetStage();
  return stage == Plant::Stage::Unwatered ? kUnwateredPrice : stage == Plant::Stage::Watered ? kWateredPrice : 0;
}

void PopupFlowerSkip::UpdateView() {
  // The plant may ripen or die while the window is open, and then there is nothing left to sell.
  const Plant plant(PotIndex);
  if (plant.Ripe() || plant.GetStage() == Plant::Stage::Dead) return OnClickClose();
  price->SetText(std::to_string(GetJewelPrice()));
}

void PopupFlowerSkip::OnClickSkip() {
  // The price is worked out again at the tap and taken before the plant ripens. If the payment
  // fails, the plant stays as it is and the window stays open.
  if (!Player().TrySubCurrency(CurrencyType::Jewel, GetJewelPrice(), "flower_skip")) return;
  Plant(PotIndex).Ripen();
  SoundManager::PlaySFX("ui_positive");
  if (onAction) onAction();
  OnClickClose();
}
