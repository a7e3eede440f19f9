#include "progression/tutorial/TutorialButton.h"

#include "progression/tutorial/TutorialSystem.h"

void TutorialButton::SetKey(std::string newKey) {
  key = std::move(newKey);
  if (!key.empty()) TutorialSystem::AddTutorialButtonToDictionary(*this);
}

void TutorialButton::OnClickButton() {}
void TutorialButton::Cancel() {}
