/*
 * Keeps the repair timer of a pot or the pool in the play record, and trades it for the decoration
 * when the repair is finished.
 */
#include "world/garden/Repair.h"

#include "core/GameEventManager.h"
#include "core/GameMain.h"
#include "data/PlayerDataManager.h"
#include "data/spec/Options.h"
#include "ui/widgets/NotificationView.h"
#include "world/props/PropModel.h"

Repair Repair::OfPot(int number) {
  return {Format("19_{0}", number), &GamePlayData::OnFlowerPotRemainTimeChanged, "INTERACT_INTERVAL_FLOWER_POT",
          number};
}

Repair Repair::OfPool() { return {"20", &GamePlayData::OnWaterPoolRemainTimeChanged, "INTERACT_INTERVAL_WATER_POOL"}; }

Moment& Repair::End() const {
  // A reference into the record itself, so assigning to it or clearing it changes the saved timer.
  return pot > 0 ? GamePlay().flowerPotChargetTimeStr.at(pot) : GamePlay().waterPoolChargetTimeStr;
}

TimeSpan Repair::Remaining() const {
  return pot > 0 ? Player().GetRemainedTimeForFlowerPot(pot) : Player().GetRemainedTimeForWaterPool();
}

TimeSpan Repair::Duration() const { return TimeSpan::FromSeconds(Option(durationOption)); }

void Repair::Start() const {
  if (Running()) return;
  End() = GameMain::ServerDateTime() + Duration();
  onStarted->Raise();
}

void Repair::Finish() const {
  if (!Player().AddDecoration({id, 1})) return;
  // A pot's plant uses this same saved time. Left in place, the repair's end would pass for the
  // end of a spell of growth.
  End().clear();
  // Set before the event goes out, so that its receivers can already tell which prop is new.
  PropModel::lastPurchased = id;
  GameEventManager::Send(WorldEvent::UPDATE_PROPS, id);
  // The Catalogue now sells what goes into it.
  NotificationView::Show("order");
  NotificationView::Show("garden");
}
