#include "platform/host/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/content.h"
#include "platform/core/log.h"

namespace gridwright {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;

int Level(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

// A clip is left in the buffer that its conversion to the device's format needed, which for a
// clip of half the device's rate in mono is four times its size.
void FitBuffer(Mix_Chunk& chunk) {
  if (chunk.allocated == 0 || chunk.alen == 0) return;
  if (void* const fitted = SDL_realloc(chunk.abuf, chunk.alen)) {
    chunk.abuf = static_cast<Uint8*>(fitted);
  }
}

// Opens each clip once: one that cannot be opened is logged once and then kept as nothing.
template <typename Opened, typename Open>
Opened* OpenOnce(std::map<std::string, std::unique_ptr<Opened, void (*)(Opened*)>>& opened,
                 const std::string& clip, Open open, void (*close)(Opened*)) {
  auto found = opened.find(clip);
  if (found == opened.end()) {
    Opened* const clipOpened = open(ContentPath(clip).c_str());
    if (clipOpened == nullptr) {
      LogError("{} cannot be played: {}", ContentPath(clip), Mix_GetError());
    }
    found = opened.try_emplace(clip, clipOpened, close).first;
  }
  return found->second.get();
}

}  // namespace

Mixer::~Mixer() {
  if (device != Device::Open) return;
  StopStream();
  streams.clear();
  clips.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Play(int voice, const std::string& clip, float volume, Looping looping) {
  if (device == Device::Untried) OpenDevice();
  if (device != Device::Open) return;
  if (!HasChannel(voice)) Mix_AllocateChannels(voice + 1);
  if (streamingVoice == voice) StopStream();
  if (looping == Looping::Yes && !streamingVoice) {
    Mix_HaltChannel(voice);
    if (Mix_Music* const stream = LoadStream(clip)) {
      streamingVoice = voice;
      SetVolume(voice, volume);
      Mix_PlayMusic(stream, -1);
    }
    return;
  }
  SetVolume(voice, volume);
  if (Mix_Chunk* const chunk = Load(clip)) {
    Mix_PlayChannel(voice, chunk, looping == Looping::Yes ? -1 : 0);
  }
}

void Mixer::SetVolume(int voice, float volume) {
  if (streamingVoice == voice) {
    streamVolume = volume;
    SetStreamVolume();
  } else if (HasChannel(voice)) {
    Mix_Volume(voice, Level(volume));
  }
}

void Mixer::Stop(int voice) {
  if (streamingVoice == voice) {
    StopStream();
  } else if (HasChannel(voice)) {
    Mix_HaltChannel(voice);
  }
}

void Mixer::SetListenerVolume(float volume) {
  listenerVolume = volume;
  if (device != Device::Open) return;
  Mix_MasterVolume(Level(volume));
  SetStreamVolume();
}

// The listener's volume, which the device applies to its channels, does not reach a stream: it is
// applied here as the device would, so that a clip sounds the same either way.
void Mixer::SetStreamVolume() const {
  Mix_VolumeMusic(Level(streamVolume) * Level(listenerVolume) / MIX_MAX_VOLUME);
}

void Mixer::StopStream() {
  if (!std::exchange(streamingVoice, std::nullopt)) return;
  Mix_HaltMusic();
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
  return OpenOnce(
      clips, clip,
      [](const char* path) {
        Mix_Chunk* const chunk = Mix_LoadWAV(path);
        if (chunk != nullptr) FitBuffer(*chunk);
        return chunk;
      },
      Mix_FreeChunk);
}

Mix_Music* Mixer::LoadStream(const std::string& clip) {
  return OpenOnce(streams, clip, Mix_LoadMUS, Mix_FreeMusic);
}

}  // namespace gridwright
