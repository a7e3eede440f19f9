/*
 * Shows one day of the attendance calendar and pays its reward when claimed. What it shows follows
 * from comparing its order with the player's attendance count: days up to the count are claimed,
 * and the next one can be claimed once the date has changed. A claim raises the count, pays, and
 * raises onProcessReward; the element doesn't redraw itself there, so a listener has to call
 * UpdateView.
 */
#include "progression/quests/AttendanceElement.h"

#include "data/PlayerDataManager.h"
#include "data/spec/Options.h"
#include "ui/hud/GameUIManager.h"
#include "ui/popup/PopupReward.h"
#include "ui/widgets/CommonButtonAnimation.h"

namespace {

constexpr Color kHighlight = Color::Hex(0xe0520f);
constexpr Color kTodayPaper = Color::Hex(0xfff0b8);
constexpr float kPulseScale = 1.05f;
constexpr float kPulseSeconds = 0.85f;

// Days count from 1 and the currencies take turns: day 1 gives jewels, day 2 hearts, day 3
// footprints and day 4 jewels again.
CurrencyType CurrencyOfDay(int day) {
  constexpr std::array kTurns{CurrencyType::Jewel, CurrencyType::Heart, CurrencyType::FootPrint};
  return kTurns[static_cast<size_t>(day - 1) % kTurns.size()];
}

}  // namespace

void AttendanceElement::Awake() {
  const View face = kit::Card({
      kit::Words(Localized("attendance_day", order), theme::OneLine(theme::kBody)).Named("date"),
      kit::Stack({kit::Picture(fmt::format("present_day{}", order)).As(FIELD(rewardImage))})
          .Height(128)
          .Padding({0, 4})
          .With({kit::Picture("present_stamp").CenteredAt(anchor::kCenter).As(FIELD(rewardedRect))}),
      kit::Label({}, theme::kSmall).Height(30).As(FIELD(rewardDesc)),
  });
  kit::Pressable(View(node()).Height(214).With({face.Spacing(0).Padding({8, 10}).Fill().Bind(card)}))
      .OnClick(this, &AttendanceElement::OnClickClaim);
}

int64_t AttendanceElement::Amount() const { return OptionLong(Format("ATTENDANCE_REWARD_D{0}", order)); }

// With a count of 2, only day 3 can qualify, so days are claimed in order and none can be skipped.
bool AttendanceElement::IsRewardable() const {
  return order == Player().GetFirstAttendanceCount() + 1 && GamePlay().IsDifferentDateFromFirstAttendance();
}

void AttendanceElement::UpdateView() {
  const bool claimed = order <= Player().GetFirstAttendanceCount();
  const bool today = IsRewardable();
  View(*card).Background(today ? "ui_outlined" : "ui_round", today     ? kTodayPaper
                                                             : claimed ? theme::kWhite
                                                                       : theme::kStone);
  rewardImage->node().alpha = claimed ? 0.5f : 1;
  rewardedRect->SetActive(claimed);
  rewardDesc->SetText(claimed ? ToLocalizedString("attendance_completed")
                              : PopupReward::AmountText(CurrencyOfDay(order), Amount()));
  rewardDesc->color = claimed || today ? kHighlight : theme::kInk;
  // Days still to come remain clickable, so that OnClickClaim can answer with an alert.
  kit::SetInteractable(*node().Get<Button>(), !claimed);

  // The pulse loops forever, so the old one is ended and the scale restored first; otherwise a
  // claimed day would keep pulsing.
  tween::Kill(*card);
  card->SetScale(1);
  if (today) {
    tween::Scale(*card, kPulseScale, kPulseSeconds).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
  }
}

void AttendanceElement::OnClickClaim() {
  IsRewardable() ? ProcessReward() : GameUIManager::ShowAlert(ToLocalizedString("attendance_fail"));
}

void AttendanceElement::ProcessReward() {
  const CurrencyType currency = CurrencyOfDay(order);
  const bool jewels = currency == CurrencyType::Jewel;
  // Raised before the payment and the signal, so that IsRewardable no longer holds for this day
  // and listeners see it as claimed.
  Player().AddFirstAttendanceCount();
  Player().AddCurrency(currency, Amount(), jewels ? "first_attendance" : "", jewels);
  PopupReward::Show(rewardImage->sprite(), PopupReward::AmountText(currency, Amount()));
  onProcessReward.Raise();
}
