/*
 * Sends the typed code and closes at once, so the outcome reaches the player as a reward window or
 * an alert after this popup has gone. The reply goes to a free function that gets its own copy of
 * the code and touches nothing of the popup.
 */
#include "server/windows/PopupRedeem.h"

#include "data/PlayerDataManager.h"
#include "server/NetRequests.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupReward.h"

namespace {

void ShowFailure() { GameUIManager::ShowAlert(ToLocalizedString("failed_to_redeem")); }

void OnHandleRedeem(const std::string& code, const std::optional<ResPacketRedeem>& reply) {
  if (!reply || reply->data.empty()) return ShowFailure();
  const ResPacketDataRedeem& reward = reply->data.front();
  if (reward.reward_type != "jewel") return;
  // "50" gives 50. Text that does not parse gives 0, which the next line turns into a failure
  // along with negative amounts.
  const int64_t jewels = ParseLong(reward.reward_amount).value_or(0);
  if (jewels <= 0) return ShowFailure();
  // The code is part of the claim, and a claim that Receive refuses is reported like any other
  // failure.
  if (!Player().Receive(Claim::OfCoupon(code, jewels), "redeem")) return ShowFailure();
  PopupReward::Show(CurrencyType::Jewel, jewels);
}

}  // namespace

void PopupRedeem::Awake() {
  Window("redeem_title", {.width = 560, .ribbon = kit::Ribbon::Mint})
      .Column({
          kit::Row({kit::Picture("services_coupon")}),
          kit::Label("redeem_content"),
          kit::Input("redeem_placeholder").As(FIELD(inputField)),
          kit::Button("redeem_confirm").Named("buttonConfirm").OnClick(this, &PopupRedeem::OnClickConfirm),
      });
  inputField->onSubmit.Connect(this, &PopupRedeem::OnClickConfirm);
}

void PopupRedeem::Open() {
  Overlay::Open();
  // The popup is reused, so the code from the last time is cleared.
  inputField->SetText({});
}

void PopupRedeem::OnClickConfirm() {
  // The code is copied now because the field may hold something else by the time the reply
  // arrives.
  NetRequestRedeem::Post([code = std::string(inputField->text())](const auto& reply) { OnHandleRedeem(code, reply); },
                         inputField->text());
  Close();
}
