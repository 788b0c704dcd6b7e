/*
 * Loads the named sounds when it is constructed and looks them up by name for each request. Play,
 * Resume and Stop go through GetAudioSource, which returns null for an unknown name, and they act
 * only on a source that was found. PlaySound finds the manager through the scene, so its callers
 * need no handle to one.
 */
#include "interface/sound/audio_manager.h"

#include "platform/core/content_json.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"

namespace gridwright {

AudioManager::AudioManager() {
  constexpr std::string_view file = "sounds.json";
  ReadContentJson(file, [&](const nlohmann::json& table) {
    for (const auto& entry : table) {
      const auto name = entry.at("name").get<std::string>();
      const auto volume = entry.at("volume").get<float>();
      if (volume < 0 || volume > 1) RejectContent(file, name + ": the volume is not within 0 to 1");
      sounds.push_back({name, AudioSource(entry.at("clip").get<std::string>(), volume)});
    }
  });
}

void AudioManager::Play(std::string_view soundName) {
  if (const AudioSource* source = GetAudioSource(soundName)) source->Play();
}

void AudioManager::Play(std::string_view soundName, Looping looping) {
  if (AudioSource* source = GetAudioSource(soundName)) {
    source->looping = looping;
    source->Play();
  }
}

void AudioManager::Resume(std::string_view soundName, float volume) {
  if (AudioSource* source = GetAudioSource(soundName)) source->SetVolume(volume);
}

void AudioManager::Stop(std::string_view soundName) {
  if (const AudioSource* source = GetAudioSource(soundName)) source->Stop();
}

AudioSource* AudioManager::GetAudioSource(std::string_view soundName) {
  // If two entries share a name, the first one wins. The pointer leads into the vector, which is
  // filled only in the constructor; adding sounds later could move the elements and leave pointers
  // held by callers dangling.
  for (Sound& sound : sounds) {
    if (sound.name == soundName) return &sound.audioSource;
  }
  LogError("there is no sound named {}", soundName);
  return nullptr;
}

void PlaySound(std::string_view soundName) {
  if (auto* table = TryFind<AudioManager>()) table->Play(soundName);
}

}  // namespace gridwright
