#include "ui/hud/GameUIManager.h"

// WIRE(story): the promote button and the guide. The guide button's badge is already cleared by its tap.
void GameUIManager::InitializeGuide() {}
void GameUIManager::OnClickPromote() {}
void GameUIManager::OnClickGuide() {}
void GameUIManager::CheckGuideCompleted() {}
