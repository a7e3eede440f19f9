/*
 * Keeps the server clock in milliseconds. Setting it replaces the ticking routine, since two
 * running at once would double its speed.
 */
#include "core/GameMain.h"
#include "core/Prelude.h"

void GameMain::SetServerTime(double timeStamp) {
  serverTime = timeStamp;
  serverTimeUpdate.Stop();
  serverTimeUpdate = StartRoutine(TimeUpdateRoutine());
}

Routine GameMain::TimeUpdateRoutine() {
  for (;;) {
    co_await WaitRealSeconds(1);
    serverTime += 1000;
  }
}

TimeSpan GameMain::TimeUntil(const Moment& moment) {
  return moment ? *moment - ServerDateTime() : TimeSpan::FromSeconds(-1);
}
