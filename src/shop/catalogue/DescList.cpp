/*
 * Keeps a growing pool of lines and shows the first `used` of them. Clear hides them all and sets
 * the count back, and each adder then takes a line from Next and fills it. A refresh therefore
 * begins with Clear, or its lines would follow the old ones.
 */
#include "shop/catalogue/DescList.h"

#include "data/PlayerDataManager.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/DescLine.h"

namespace {

std::string Plus(int amount) { return "+" + N0(amount); }

}  // namespace

void DescList::Awake() { View(node()).Column({}).Spacing(kit::kTightGap); }

void DescList::Clear() {
  for (DescLine* line : lines) line->SetActive(false);
  used = 0;
  SetActive(false);
}

// Makes a line only when the pool has run out: with three lines made and one used, it returns the
// second. Showing a line also shows the list, which Clear had hidden.
DescLine& DescList::Next() {
  if (used == lines.size()) lines.push_back(&node().AddChild<DescLine>(fmt::format("line{}", used)));
  DescLine& line = *lines[used++];
  line.SetActive(true);
  SetActive(true);
  return line;
}

void DescList::Add(std::string_view labelKey, const std::string& value, Sprite icon) {
  DescLine& line = Next();
  // Both images are set, the empty one too, so a reused line does not keep an icon from its last
  // use.
  line.SetImage({}, icon);
  line.SetLine(ToLocalizedString(labelKey), value, {});
  line.desc[1]->color = theme::kGood;
}

void DescList::AddSentence(const std::string& text, Sprite icon) {
  DescLine& line = Next();
  line.SetImage(icon, {});
  line.SetLine({}, {}, text);
}

void DescList::AddEffects(const SpecEffects& effects) {
  if (effects.foot_increase > 0) Add("local_7", Plus(effects.foot_increase), "icon_foot");
  if (effects.capacity > 0) Add("local_8", Plus(effects.capacity), "icon_heart");
  if (effects.capacity_clam > 0) Add("clam_aq_cap_desc", Plus(effects.capacity_clam), "icon_clam");
  if (effects.heart_increase > 0) Add("local_9", Plus(effects.heart_increase), "icon_heart");
  if (effects.heart_per_min > 0) {
    Add("local_10", N0(effects.heart_per_min) + ToLocalizedString("local_11"), "icon_heart");
  }
  // The efficiency is a multiplier, with 1 for no bonus: 1.25 gives "+25%".
  if (effects.increase_efficiency > 1) Add("local_49", "+" + Fixed((effects.increase_efficiency - 1) * 100, 0) + "%");
}

void DescList::AddFootNeed(int needFoot, std::string_view unitKey) {
  if (Player().FootPrint() >= needFoot) return;
  DescLine& line = Next();
  line.SetImage("icon_warning", "icon_foot");
  line.SetLine({}, ToLocalizedString("local_4") + " " + N0(needFoot) + ToLocalizedString(unitKey));
  line.SetColor(theme::kBad);
}
