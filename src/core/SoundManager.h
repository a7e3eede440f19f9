#pragma once

#include "core/Prelude.h"

// Plays music and effects by the name of their clip, at the player's volumes once the world is ready.
class SoundManager final : public MonoSingleton<SoundManager> {
 public:
  static void PlaySFX(std::string_view name) { Audio::PlayEffect(name); }
  static void PlayMusic(std::string_view name) { Audio::PlayMusic(name); }
  static void UpdateVolume();
  static void SetMute(bool value);

 private:
  void Awake() override;

  static inline bool mute = false;
};
