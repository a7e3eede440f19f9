/*
 * Writes the time left until the server's midnight into its label once a second, from a routine
 * that OnEnable starts.
 */
#include "progression/quests/DayCountdown.h"

#include "core/GameMain.h"
#include "core/util/Countdown.h"
#include "ui/kit/Kit.h"

View DayCountdown::Make(std::string key) { return View().Add<DayCountdown>(std::move(key)); }

void DayCountdown::Awake() {
  View(node())
      .Row({kit::Picture("icon_clock", 32), kit::Label({}, theme::OneLine(theme::kSmall)).As(FIELD(remainedTime))})
      .Spacing(8)
      .Justified(Align::Center);
}

Routine DayCountdown::UpdateTimer() {
  for (;;) {
    // At 18:30 on the server this gives 5 hours 30 minutes. Past midnight it starts again from
    // nearly 24 hours, so nothing has to restart it.
    const TimeSpan left = TimeSpan::FromDays(1) - GameMain::ServerDateTime().TimeOfDay();
    remainedTime->SetText(fmt::format("{} {}", ToLocalizedString(key), CountdownWithoutDays(left)));
    co_await WaitSeconds(1);
  }
}
