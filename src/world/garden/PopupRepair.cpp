/*
 * Builds and runs the repair window that the pots and the pool share. A subclass supplies its
 * look, the Repair it is about and the paw prints needed; everything else goes through those. Open
 * calls UpdateView, which picks the controls or the lock notice and, for a repair under way,
 * starts UpdateTimer. The timer and the advert both end in FinishAndClose.
 */
#include "world/garden/PopupRepair.h"

#include "core/ResourceManager.h"
#include "core/util/Countdown.h"
#include "data/PlayerDataManager.h"
#include "data/spec/Options.h"
#include "services/AdNetworkManager.h"
#include "ui/kit/Diorama.h"

// The decoration type 19 must match the start of the ids in Repair::OfPot, as 20 matches the
// pool's, or the window would picture something other than what it gives.
PopupFlowerPot::PopupFlowerPot()
    : PopupOf({"popup_flower_pot_title", "popup_flower_pot_content", "local_15", "popup_flower_pot", 19, 1.4f,
               kit::Ribbon::Orange}) {}

PopupWaterPool::PopupWaterPool()
    : PopupOf({"popup_water_pool_title", "popup_water_pool_content", "local_19", "popup_water_pool", 20, 0.8f,
               kit::Ribbon::Sky}) {}

// Pot 3 reads MIN_FOOT_POT_3. Selected is read at each call, so it has to be set before the window
// opens.
int64_t PopupFlowerPot::NeededFootPrints() const { return OptionLong(Format("MIN_FOOT_POT_{0}", Selected)); }

void PopupRepair::Build() {
  Window(look.titleKey, {.width = kit::kDioramaFrameWidth, .ribbon = look.ribbon})
      .Column({
          BeforeAndAfter(),
          kit::Label(look.contentKey).As(FIELD(content)),
          Controls().As(FIELD(onAble)),
          LockNotice().As(FIELD(onDisable)),
      });
}

View PopupRepair::BeforeAndAfter() const {
  const auto figure = [&](int slot, float x) {
    return kit::Figure(ResourceManager::GetDecorationSprite(look.decorationType, slot), x, look.pictureScale);
  };
  return kit::Diorama("diorama_garden",
                      {figure(0, -135), figure(1, 135), kit::Picture("icon_hammer", 60).At(anchor::kBottom, {0, 50})});
}

View PopupRepair::Controls() {
  const View duration =
      kit::Tag({kit::Picture("icon_clock", 26), kit::Words({}, theme::OneLine(theme::kSmall)).As(FIELD(durationText))},
               theme::kCream);
  return kit::Column({
      kit::Column({kit::Words({}).As(FIELD(remainedTimeForUse)), kit::Bar().As(FIELD(progress))})
          .Spacing(8)
          .As(FIELD(timeTextRect)),
      kit::ButtonWith({kit::Label("garden_repair", theme::OneLine(theme::kHeading)), duration})
          .As(FIELD(button))
          .OnClick(this, &PopupRepair::OnStartFix),
      kit::AdvertButton("garden_repair_now").As(FIELD(adButton)).OnClick(this, &PopupRepair::OnStartFixAd),
  });
}

View PopupRepair::LockNotice() {
  return kit::Well({
      kit::Row({kit::Picture("icon_lock", 40), kit::Label("local_4", theme::OneLine(theme::kBody))}),
      kit::Row({kit::Picture("icon_foot", 44), kit::Words({}, theme::OneLine(theme::kHeading)).As(FIELD(neededText))}),
  });
}

void PopupRepair::Open() {
  Popup::Open();
  UpdateView();
}

void PopupRepair::UpdateView() {
  const Repair repair = Subject();
  // Only the start button gives way to the timer; the advert button stays, so a running repair can
  // still be finished at once.
  button->SetActive(!repair.Running());
  timeTextRect->SetActive(repair.Running());
  durationText->SetText(CountdownWithoutDays(repair.Duration()));

  // The paw prints are a threshold and are not spent here: with 5 needed, 5 are enough and 4 show
  // the lock.
  const bool locked = NeededFootPrints() > Player().FootPrint();
  onAble->SetActive(!locked);
  onDisable->SetActive(locked);
  neededText->SetText(N0(NeededFootPrints()) + Localized("local_48"));

  // Without this stop, opening the window again could leave two timers running side by side.
  timeUpdateRoutine.Stop();
  if (repair.Running()) timeUpdateRoutine = StartRoutine(UpdateTimer());
}

Routine PopupRepair::UpdateTimer() {
  const Repair repair = Subject();
  // A repair that ran out while the window was closed skips the loop and is finished as soon as
  // the window opens.
  while (repair.Remaining() > TimeSpan()) {
    remainedTimeForUse->SetText(
        Format("{0} {1}", Localized(look.remainingKey), CountdownWithoutDays(repair.Remaining())));
    // The larger of the two keeps the bar from going below zero when more time is left than the
    // option now gives. With 25 of 100 seconds left the bar stands at 0.75; with 150 left it
    // stands at 0.
    const double whole = std::max(repair.Duration(), repair.Remaining()).TotalSeconds();
    progress->Set(static_cast<float>(1 - repair.Remaining().TotalSeconds() / whole));
    co_await WaitSeconds(1);
  }
  FinishAndClose();
}

void PopupRepair::OnStartFix() {
  // Starting closes the window, so the countdown is seen in it only when it is opened again.
  Subject().Start();
  OnClickClose();
}

void PopupRepair::OnStartFixAd() {
  AdNetworkManager::Offer(look.placement, [this] { FinishAndClose(); });
}

void PopupRepair::FinishAndClose() {
  Subject().Finish();
  OnClickClose();
}
