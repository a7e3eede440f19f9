#pragma once

#include "core/GameConfiguration.h"
#include "engine/net/ReachabilityVerifier.h"
#include "engine/scene/Singleton.h"

// Tells the title screen and the HUD whether the game server can be reached. Make it after the server's address is
// settled.
class IRVManager : public engine::MonoSingleton<IRVManager> {
 public:
  using Status = engine::ReachabilityVerifier::Status;

  Status CurrentNetStatus() const { return verifier.status(); }

  // Its OnStatusChanged is the notification to follow.
  engine::ReachabilityVerifier verifier{GameConfiguration::GlobalSetting::URL};

 private:
  void Update() override;
};
