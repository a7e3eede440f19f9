/*
 * Fills the detail window for a cat and pays the one-time reward for having met it.
 * SetCustomerContents lists what the cat's balance row names and picks the main button from the
 * save: the reward while it is unclaimed, else a plain close. A tap on the reward marks it as
 * taken, adds the jewels and closes the window.
 */
#include "shop/catalogue/PopupItemDetail.h"
#include "data/PlayerDataManager.h"
#include "data/spec/Options.h"
#include "shop/catalogue/DescList.h"
#include "shop/catalogue/LineItem.h"
#include "ui/popup/PopupReward.h"
#include "ui/widgets/NotificationView.h"

namespace {

// How the cats come that do not come by themselves.
const std::map<std::string, std::string> kCallers{
    {"promote", "customer_condition_1"}, {"pomeranian", "customer_condition_2"}, {"sheep", "customer_condition_3"}};

int Reward() { return OptionInt("COLLECTION_CUSTOMER_REWARD"); }

void AddNames(DescList& lines, std::string_view labelKey, const std::string& prefix,
              std::initializer_list<std::string> ids) {
  // An empty id or "0" is an unused column and is skipped: "3", "0" and "5" give two names with
  // one comma between them. If no id is left, the label is not shown either.
  std::string names;
  for (const std::string& id : ids) {
    if (!id.empty() && id != "0") names += (names.empty() ? "" : ", ") + ToLocalizedString(prefix + id);
  }
  if (!names.empty()) lines.Add(labelKey, names);
}

}  // namespace

void PopupItemDetail::SetCustomerContents() {
  const CustomerSpecData& spec = lineItem->CustomerSpec();
  AddNames(*descLines, "local_37", "deco_name_", {spec.deco_1, spec.deco_2});
  AddNames(*descLines, "local_36", "tool_name_", {spec.tool_1, spec.tool_2, spec.tool_3});
  if (spec.min_foot > 0) descLines->Add("local_35", N0(spec.min_foot), "icon_foot");
  if (!spec.desc_special.empty()) descLines->AddSentence(ToLocalizedString(spec.desc_special));
  if (kCallers.contains(spec.need_key)) descLines->AddSentence(ToLocalizedString(kCallers.at(spec.need_key)));

  if (lineItem->IsOwned() && !Player().playerData.IsCollectionRewarded(spec.id)) {
    SetButton({"buttonReward", "ui_button_collection_reward", kit::Primary,
               &PopupItemDetail::OnClickGetCollectionReward, "icon_jewel", "+" + N0(Reward())});
  } else {
    SetButton({"buttonDone", "local_52", kit::Quiet, &PopupItemDetail::OnClickClose});
  }
}

void PopupItemDetail::OnClickGetCollectionReward() {
  const std::string& id = lineItem->Id();
  // Checked again at the tap, since the button was chosen when the window was last drawn.
  if (Player().playerData.IsCollectionRewarded(id)) {
    Refuse("already_rewarded_collection");
    return UpdateView();
  }
  // Marked before the jewels are added, so that a repeated call ends in the refusal above.
  Player().playerData.SetCollectionRewarded(id);
  Player().AddCurrency(CurrencyType::Jewel, Reward(), "collection_reward");
  PopupReward::Show(CurrencyType::Jewel, Reward());
  NotificationView::Hide("collection_" + id);
  OnClickClose();
}
