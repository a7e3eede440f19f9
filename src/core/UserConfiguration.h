#pragma once

#include "engine/platform/Device.h"

using engine::SystemLanguage;

// What the player's device has chosen for the game.
namespace UserConfiguration {

// Settled before the game starts, and the same for the whole run.
inline SystemLanguage Language() { return engine::Device::Language(); }

}  // namespace UserConfiguration
