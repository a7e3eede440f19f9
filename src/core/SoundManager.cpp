/*
 * Sets music and effect volumes from the player's settings, or zero while muted, after
 * initialization and on every mute change.
 */
#include "core/SoundManager.h"

#include "core/GameMain.h"
#include "data/PlayerDataManager.h"

void SoundManager::Awake() {
  GameMain::OnGameInitialized.Connect(this, [] { UpdateVolume(); });
}

void SoundManager::UpdateVolume() { Audio::SetVolumes(mute ? 0 : Player().BGM(), mute ? 0 : Player().SFX()); }

void SoundManager::SetMute(bool value) {
  mute = value;
  UpdateVolume();
}
