#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Signal.h"
#include "engine/scene/Singleton.h"

// The game's controller. It keeps the server clock, which all calendar logic reads, and is the one gate through which
// saves are asked for. Nearly every file includes this one: keep it light.
class GameMain : public engine::MonoSingleton<GameMain> {
 public:
  // Sets the clock, which from then on advances by a second every real second.
  void SetServerTime(double timeStamp);
  static double ServerTime() { return serverTime; }
  static engine::DateTime ServerDateTime() { return engine::DateTime::FromUnixMilliseconds(serverTime); }
  // Negative once the moment has passed. No moment counts as one that has just passed.
  static engine::TimeSpan TimeUntil(const engine::Moment& moment);

  // Saves on the device, and on the server too if asked. Nothing is saved before the tutorial is finished.
  static void Save(bool requestToServer = false);

  // Milliseconds since 1970; 0 until the first login.
  static inline double serverTime = 0;
  // The world is ready.
  static inline bool initialized = false;
  static inline engine::Signal<> OnGameInitialized;

 private:
  engine::Routine TimeUpdateRoutine();

  engine::RoutineHandle serverTimeUpdate;
};
