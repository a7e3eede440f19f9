/*
 * Works out the time left from a stored start, an interval in seconds and the server's clock.
 */
#include "core/util/Renewal.h"

#include "core/GameMain.h"
#include "core/Prelude.h"
#include "data/spec/Options.h"

TimeSpan Renewal::Remaining() const {
  const Moment start = Moment::Parse(Preferences::GetString(startKey));
  if (!start) return {};
  return (*start).AddSeconds(Option(intervalOption)) - GameMain::ServerDateTime();
}

bool Renewal::RestartIfDue() const {
  if (Remaining() > TimeSpan()) return false;
  // Counts from now rather than from the old interval's end, so missed intervals do not add up.
  Preferences::SetString(startKey, GameMain::ServerDateTime().ToString());
  return true;
}
