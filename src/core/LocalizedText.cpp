/*
 * Enlarges a label's type for Traditional Chinese and then fills in its text, waiting for
 * OnGameInitialized if the balance data is not loaded.
 */
#include "core/LocalizedText.h"

#include "core/GameMain.h"
#include "core/Prelude.h"
#include "core/UserConfiguration.h"
#include "data/spec/SpecDataManager.h"
#include "engine/ui/Text.h"

namespace {

// Its characters have many strokes, which need the room.
constexpr float kTraditionalChineseGrowth = 5;

}  // namespace

void LocalizedText::Start() {
  if (Text* text = node().Get<Text>(); text && UserConfiguration::Language() == SystemLanguage::ChineseTraditional) {
    Text::Style style = text->style();
    style.size += kTraditionalChineseGrowth;
    text->SetStyle(style);
  }
  if (SpecDataManager::Initialized) {
    UpdateText();
  } else {
    GameMain::OnGameInitialized.Connect(this, &LocalizedText::UpdateText);
  }
}

void LocalizedText::UpdateText() {
  // A label without a key keeps the text it has, and a node without a Text is passed over.
  if (Text* text = node().Get<Text>(); text && !key.empty()) text->SetText(ToLocalizedString(key));
}
