/*
 * Plays clips through SDL_mixer: one music track, and effects on a fixed set of channels.
 * PlayEffect and PlayMusic both go through Begin, which finds the file and raises OnPlayed. Loaded
 * effects stay cached until Close, and deviceOpen keeps the other calls away from the mixer until
 * Open has succeeded.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <utility>

#include "engine/base/Assets.h"
#include "engine/base/Math.h"

namespace engine::Audio {
namespace {

constexpr int kChannels = 24;

bool deviceOpen = false;
std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> effects;
std::shared_ptr<Mix_Music> music;

// The clip's file, if it is there to be heard.
std::filesystem::path Begin(std::string_view name) {
  const auto file = Assets::Path("sound/" + std::string(name) + ".wav");
  if (!std::filesystem::exists(file)) return {};
  OnPlayed.Raise(name);
  // An empty path tells the caller to stop, whether the clip or the device is absent.
  return deviceOpen ? file : "";
}

}  // namespace

void Open() {
  deviceOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  if (deviceOpen) Mix_AllocateChannels(kChannels);
}

void Close() {
  if (!std::exchange(deviceOpen, false)) return;
  // Music and chunks have to be freed while the mixer is still open.
  music.reset();
  effects.clear();
  Mix_CloseAudio();
}

void PlayEffect(std::string_view name) {
  const auto file = Begin(name);
  if (file.empty()) return;
  auto& effect = effects[file];
  // A clip that fails to load leaves a null entry, so the next call tries again.
  if (!effect) effect.reset(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
  if (effect) Mix_PlayChannel(-1, effect.get(), 0);
}

void PlayMusic(std::string_view name) {
  const auto file = Begin(name);
  if (file.empty()) return;
  // When loading fails, the previous track is released all the same and the music stops.
  music.reset(Mix_LoadMUS(file.c_str()), Mix_FreeMusic);
  if (music) Mix_PlayMusic(music.get(), -1);
}

void SetVolumes(float musicVolume, float effectVolume) {
  if (!deviceOpen) return;
  // The mixer counts in whole steps up to 128, so 0.5 becomes 64.
  Mix_VolumeMusic(static_cast<int>(Clamp01(musicVolume) * MIX_MAX_VOLUME));
  Mix_Volume(-1, static_cast<int>(Clamp01(effectVolume) * MIX_MAX_VOLUME));
}

void SetPaused(bool paused) {
  if (!deviceOpen) return;
  paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

}  // namespace engine::Audio
