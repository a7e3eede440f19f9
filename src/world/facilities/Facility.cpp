/*
 * Turns a tap on a node's sprite button into an open popup and, if a TutorialButton sits on the
 * same node, passes the tap on to it.
 */
#include "world/facilities/Facility.h"

#include "progression/tutorial/TutorialButton.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/SpriteButton.h"
#include "world/WorldPlan.h"

void Facility::Awake() {
  spriteButton = &node().Add<SpriteButton>();
  // This calls the virtual OnClick, so a subclass can refuse a tap, as RefillFacility does.
  spriteButton->OnClick = [this] { OnClick(); };
}

void Facility::OnClick() {
  PopupManager::OpenPopup(window);
  if (auto* target = node().Get<TutorialButton>()) target->OnClickButton();
}

void Signboard::Awake() {
  Facility::Awake();
  node().position = WorldPlan::Get().Spot("signboard");
  node().sorting = Sorting{};
  // The renderer is added first, because the collider takes its size from the sprite's bounds.
  node().Add<BoxCollider>(node().Add<SpriteRenderer>("signboard").Bounds());
}
