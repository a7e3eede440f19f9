/*
 * Turns balance rows into what the player reads: most methods build a text key from the row's own
 * ids and look it up with ToLocalizedString(). LocalizeSpecData::value() picks the cell for the
 * device's language, and SkinSpecData picks its price. Changing a key's pattern here means
 * renaming the matching texts in the balance data.
 */
#include "data/spec/GameSpec.h"

#include "core/Localization.h"
#include "core/UserConfiguration.h"
#include "data/spec/SkinKey.h"

using engine::Format;

std::string ToolSpecData::name() const { return ToLocalizedString(Format("tool_name_{0}", id)); }
std::string ToolSpecData::desc() const { return ToLocalizedString(Format("tool_desc_{0}", id)); }

std::string StaffSpecData::name() const { return ToLocalizedString(Format("staff_name_{0}", id)); }
std::string StaffSpecData::desc() const { return ToLocalizedString(Format("staff_desc_{0}", id)); }
std::string StaffSpecData::role_format() const { return ToLocalizedString(Format("staff_role_{0}", id)); }

std::string DecorationSpecData::name() const { return ToLocalizedString(Format("deco_name_{0}_{1}", type, id)); }
std::string DecorationSpecData::desc() const { return ToLocalizedString(Format("deco_desc_{0}_{1}", type, id)); }

// The id is itself a text with an underscore, so "cat_3" asks for "customer_name_cat_3".
std::string CustomerSpecData::name() const { return ToLocalizedString("customer_name_" + id); }
std::string CustomerSpecData::desc() const { return ToLocalizedString("customer_desc_" + id); }

std::string DialogueSpecData::script() const { return ToLocalizedString(content_key); }

// A page without a target keeps the last underscore: step 2 with an empty ui_key asks for
// "tutorial_2_".
std::string TutorialSpecData::script() const { return ToLocalizedString(Format("tutorial_{0}_{1}", step, ui_key)); }

const std::string& LocalizeSpecData::value() const {
  // The return type must stay written out: without it the lambda would return a copy, and value()
  // a reference to a string that is gone.
  const auto orEnglish = [this](const std::string& cell) -> const std::string& { return cell.empty() ? en : cell; };
  switch (UserConfiguration::Language()) {
    case SystemLanguage::Korean: return kr;
    case SystemLanguage::French: return orEnglish(fr);
    case SystemLanguage::German: return orEnglish(de);
    // Here id is the Indonesian text, not an identifier.
    case SystemLanguage::Indonesian: return orEnglish(id);
    case SystemLanguage::Japanese: return orEnglish(ja);
    case SystemLanguage::Portuguese: return orEnglish(pt);
    case SystemLanguage::Russian: return orEnglish(ru);
    case SystemLanguage::Spanish: return orEnglish(es);
    case SystemLanguage::Thai: return orEnglish(th);
    case SystemLanguage::Turkish: return orEnglish(tr);
    case SystemLanguage::ChineseSimplified: return orEnglish(zh_chs);
    case SystemLanguage::ChineseTraditional: return orEnglish(zh_cht);
    default: return en;
  }
}

std::string SkinSpecData::Key() const { return SkinKey{static_cast<eSkinType>(type), id}.ToString(); }
std::string SkinSpecData::name() const { return ToLocalizedString("package_" + Key()); }

std::optional<int> SkinSpecData::Price() const {
  // The first price above 0 wins: 0 jewels, 500 hearts and 20 of the event currency give 500. The
  // number does not say which currency it is in.
  for (const int price : {need_jewel, need_heart, need_event_currency}) {
    if (price > 0) return price;
  }
  return std::nullopt;
}
