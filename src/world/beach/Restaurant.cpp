/*
 * Sets up the hut's picture, tap area and tutorial hook at its planned spot, and opens the cooking
 * window on a tap.
 */
#include "world/beach/Restaurant.h"

#include "progression/tutorial/TutorialButton.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/SpriteButton.h"
#include "world/WorldPlan.h"

void Restaurant::Awake() {
  node().position = WorldPlan::Get().Spot("restaurant");
  node().sorting = Sorting{};
  // The inner call adds the picture first, because the tap area takes its size from the picture's
  // bounds.
  node().Add<BoxCollider>(node().Add<SpriteRenderer>("restaurant").Bounds());
  node().Add<SpriteButton>().OnClick = [this] { OnClick(); };
  node().Add<TutorialButton>("prop_restaurant");
}

void Restaurant::OnClick() {
  PopupManager::OpenPopup(Popup::Type::Cooking);
  node().Get<TutorialButton>()->OnClickButton();
}
