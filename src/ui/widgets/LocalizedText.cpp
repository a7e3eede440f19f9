/*
 * Tries from Awake and again in each Update until the data is ready; an empty key leaves the text
 * alone.
 */
#include "ui/widgets/LocalizedText.h"

#include "core/Localization.h"
#include "data/spec/SpecDataManager.h"

void LocalizedText::UpdateText() {
  if (!key.empty()) node().Get<Text>()->SetText(ToLocalizedString(key));
}

void LocalizedText::Update() {
  if (filled_) return Component::Update();
  filled_ = SpecDataManager::Initialized;
  if (filled_) UpdateText();
}
