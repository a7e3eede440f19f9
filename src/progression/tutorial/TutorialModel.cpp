#include "progression/tutorial/TutorialModel.h"

void TutorialModel::Awake() {}
void TutorialModel::StartStep(int step) { lastTutorialStep = step; }
void TutorialModel::Reset() {}
