#include "platform/host/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/content.h"
#include "platform/core/log.h"

namespace gridwright {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;

int Level(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

// A clip is left in the buffer that its conversion to the device's format needed, four times its
// size: for the tune, some 20 MB more kept for as long as the game runs.
void FitBuffer(Mix_Chunk& chunk) {
  if (chunk.allocated == 0 || chunk.alen == 0) return;
  if (void* const fitted = SDL_realloc(chunk.abuf, chunk.alen)) {
    chunk.abuf = static_cast<Uint8*>(fitted);
  }
}

}  // namespace

Mixer::~Mixer() {
  if (device != Device::Open) return;
  clips.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Play(int voice, const std::string& clip, float volume, Looping looping) {
  if (device == Device::Untried) OpenDevice();
  if (device != Device::Open) return;
  if (!HasChannel(voice)) Mix_AllocateChannels(voice + 1);
  SetVolume(voice, volume);
  if (Mix_Chunk* const chunk = Load(clip)) {
    Mix_PlayChannel(voice, chunk, looping == Looping::Yes ? -1 : 0);
  }
}

void Mixer::SetVolume(int voice, float volume) {
  if (HasChannel(voice)) Mix_Volume(voice, Level(volume));
}

void Mixer::Stop(int voice) {
  if (HasChannel(voice)) Mix_HaltChannel(voice);
}

void Mixer::SetListenerVolume(float volume) {
  listenerVolume = volume;
  if (device == Device::Open) Mix_MasterVolume(Level(volume));
}

void Mixer::OpenDevice() {
  if (Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferSamples) != 0) {
    device = Device::Absent;
    LogInfo("Playing without sound: {}", Mix_GetError());
    return;
  }
  device = Device::Open;
  SetListenerVolume(listenerVolume);
}

bool Mixer::HasChannel(int voice) const {
  return device == Device::Open && voice < Mix_AllocateChannels(-1);
}

Mix_Chunk* Mixer::Load(const std::string& clip) {
  auto found = clips.find(clip);
  if (found == clips.end()) {
    Mix_Chunk* const chunk = Mix_LoadWAV(ContentPath(clip).c_str());
    if (chunk == nullptr) LogError("{} cannot be played: {}", ContentPath(clip), Mix_GetError());
    if (chunk != nullptr) FitBuffer(*chunk);
    found = clips.try_emplace(clip, chunk, Mix_FreeChunk).first;
  }
  return found->second.get();
}

}  // namespace gridwright
