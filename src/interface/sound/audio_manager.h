#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/scene/component.h"

namespace gridwright {

struct Sound {
  std::string name;
  AudioSource audioSource;
};

// The table of named sounds from content/sounds.json: "InGame", "Click", "LowClick", "ShortClick",
// "Blip" and "Error". An unknown name logs an error and does nothing.
class AudioManager final : public Component {
 public:
  AudioManager();

  // From the beginning, and looping if it last did.
  void Play(std::string_view soundName);
  void Play(std::string_view soundName, Looping looping);
  // These two only set the volume: a paused sound plays on silently.
  void Pause(std::string_view soundName) { Resume(soundName, 0); }
  void Resume(std::string_view soundName, float volume);
  void Stop(std::string_view soundName);
  AudioSource* GetAudioSource(std::string_view soundName);

 private:
  std::vector<Sound> sounds;
};

// Plays a sound of the scene's table, if the scene has one.
void PlaySound(std::string_view soundName);

}  // namespace gridwright
