/*
 * Lets one tutorial target at a time of its own sequence take the focus, count presses and report
 * the page as done. OnFocus highlights the target, OnClickButton counts down and sets Interacted,
 * which TutorialModel's routine waits for, and Cancel undoes the highlight. Whether the node is on
 * a canvas decides which highlight is used.
 */
#include "progression/tutorial/TutorialButton.h"

#include "cats/Customer.h"
#include "core/GameMain.h"
#include "progression/tutorial/TutorialSystem.h"
#include "ui/kit/Theme.h"
#include "ui/widgets/SpriteButton.h"
#include "world/props/PropModel.h"

void TutorialButton::SetKey(std::string newKey) {
  key = std::move(newKey);
  if (!key.empty()) TutorialSystem::AddTutorialButtonToDictionary(*this);
}

void TutorialButton::OnFocus(TutorialSequence& sequence) {
  // Ends a focus that is still held; otherwise the lifted sorting would be saved as the one to
  // restore.
  Cancel();
  tutorialSequence = &sequence;
  remainedCount = buttonPressCount;
  onTutorials.emplace_back(this);
  isWorldObject() ? HighlightInWorld(true) : HighlightOnCanvas(true);
}

void TutorialButton::OnClickButton() {
  // With a count of 3, the first two presses leave 2 and 1, and the third completes the page.
  if (!tutorialSequence || --remainedCount > 0) return;
  tutorialSequence->Interacted = true;
  Cancel();
}

void TutorialButton::Cancel() {
  // Clearing the pointer in the same step makes a repeated call harmless, so the highlight is
  // undone once per focus.
  if (!std::exchange(tutorialSequence, nullptr)) return;
  std::erase(onTutorials, this);
  isWorldObject() ? HighlightInWorld(false) : HighlightOnCanvas(false);
}

// As on the canvas, all but the target is dimmed: it is lifted above the shade that falls over the world.
void TutorialButton::HighlightInWorld(bool on) {
  SpriteButton::buttonLock = on ? key : "";
  GameMain::Instance().SetFade(on);
  if (PropModel* prop = node().Get<PropModel>())
    return on ? prop->OnHighlightActivate() : prop->OnHighlightDeactivate();
  if (Customer* cat = node().Get<Customer>()) return on ? cat->OnGetFocus() : cat->OnLossFocus();
  if (on) {
    sortingBeforeFocus = node().sorting;
    node().sorting = Sorting{Layer::UI, theme::order::kAboveShade};
  } else {
    node().sorting = sortingBeforeFocus;
  }
}

void TutorialButton::HighlightOnCanvas(bool on) {
  node().sorting = on ? std::optional(Sorting{Layer::UI, theme::order::kTutorialTarget}) : std::nullopt;
  if (ScrollView* list = node().GetInParents<ScrollView>()) {
    if (on) list->Reveal(node());
    // A drag on the target must not carry it out of view.
    list->SetEnabled(!on);
  }

  click.Disconnect();
  // Connected only during the focus. A target on a canvas must have a button, as at throws without
  // one.
  if (on) click = node().GetAll<Button>().at(0)->onClick.Connect(this, &TutorialButton::OnClickButton);
}
