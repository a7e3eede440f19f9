#pragma once

#include <string_view>

#include "engine/base/Signal.h"

// Music and sound effects by the name of their clip. A name without a clip does nothing, and without a sound device
// everything is silent.
namespace engine::Audio {

void Open();
void Close();

void PlayEffect(std::string_view name);
// From its beginning, and over and over.
void PlayMusic(std::string_view name);
// From 0 to 1.
void SetVolumes(float music, float effects);
void SetPaused(bool paused);

// Raised for every clip that is played, also in silence.
inline Signal<std::string_view> OnPlayed;

}  // namespace engine::Audio
