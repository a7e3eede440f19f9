/*
 * Builds the frame that facility windows share and drives their countdown. A subclass calls
 * BuildFrame from Build, with TimeLine among the rows if it watches a timer, and calls WatchTimer
 * from UpdateView.
 */
#include "world/facilities/windows/FacilityWindow.h"

#include "core/ResourceManager.h"
#include "core/util/Countdown.h"
#include "data/PlayerDataManager.h"
#include "ui/kit/Diorama.h"
#include "world/facilities/FacilityTimer.h"

namespace {

constexpr float kFacilityX = -85;
constexpr float kCompanionX = 130;
constexpr float kThoughtEdge = 40;

}  // namespace

void FacilityWindow::BuildFrame(const Views& rows) {
  const View thought = kit::Bubble({kit::Picture(look.thought, kThoughtEdge)}).At(anchor::kTop).Pivot(anchor::kBottom);
  Window(look.titleKey, {.width = kit::kDioramaFrameWidth, .ribbon = look.ribbon})
      .Column({kit::Diorama(look.backdrop, {kit::Figure({}, kFacilityX).As(FIELD(icon)),
                                            kit::Figure(look.companion, kCompanionX, 1.1f).With({thought})})})
      .With(rows);
}

View FacilityWindow::TimeLine() {
  return kit::Tag({kit::Picture("marker_waiting", 32), kit::Label({}, theme::kNumber).As(FIELD(remainedTimeForUse))})
      .Height(48)
      .Spacing(10)
      .As(FIELD(timeTextRect));
}

// Build must have run by the time Popup::Open returns, because the icon is used right after it.
// With no decoration worn, the figure keeps the empty picture from BuildFrame.
void FacilityWindow::Open() {
  Popup::Open();
  if (const DecorationData* worn = Player().GetEquippedDecorationData(look.decoration)) {
    icon->SetSprite(ResourceManager::GetDecorationSprite(worn->Type(), worn->index));
  }
  UpdateView();
}

void FacilityWindow::WatchTimer(const FacilityTimer& timer, std::string prefixKey, std::function<void()> onFinished) {
  timeTextRect->SetActive(timer.Running());
  timeUpdateRoutine.Stop();
  if (timer.Running())
    timeUpdateRoutine = StartRoutine(UpdateTimer(&timer, std::move(prefixKey), std::move(onFinished)));
}

// The key and the callback are taken by value, so the coroutine owns them across its waits, after
// WatchTimer has returned.
Routine FacilityWindow::UpdateTimer(const FacilityTimer* timer, std::string prefixKey,
                                    std::function<void()> onFinished) {
  while (timer->Pending()) {
    remainedTimeForUse->SetText(Format("{0} {1}", Localized(prefixKey), CountdownWithoutDays(timer->Remaining())));
    co_await WaitSeconds(1);
  }
  // Finishing comes before the callback, which may call WatchTimer again: with the timer still
  // running, that would start another countdown.
  timer->Finish();
  onFinished();
}
