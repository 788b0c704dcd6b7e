#pragma once

#include <string>

#include "platform/core/per_run.h"
#include "platform/routines/event.h"

namespace gridwright {

enum class Looping { No, Yes };

// What the host does with sound. A voice, numbered from 0, plays one clip at a time; volumes run
// from 0 to 1.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // `clip` names a file under content/. Playing a busy voice starts it afresh.
  virtual void Play(int voice, const std::string& clip, float volume, Looping looping) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetListenerVolume(float volume) = 0;
};

class Audio : public PerRun<Audio> {
 public:
  // Without an output, which must outlive the launch, the game is silent.
  void Connect(AudioOutput& newOutput);

  float ListenerVolume() const { return listenerVolume; }
  void SetListenerVolume(float volume);

  // With the clip, whether or not anything is heard.
  Event<const std::string&> OnPlay;

 private:
  friend class AudioSource;

  AudioOutput* output = nullptr;
  float listenerVolume = 1;
  int voiceCount = 0;
};

// One clip with a voice of its own.
class AudioSource {
 public:
  // Throws FatalError, naming the clip, when it is missing or cannot be played.
  AudioSource(std::string clip, float volume);

  void Play() const;
  void Stop() const;
  float Volume() const { return volume; }
  void SetVolume(float newVolume);

  Looping looping = Looping::No;

 private:
  std::string clip;
  float volume;
  int voice;
};

}  // namespace gridwright
