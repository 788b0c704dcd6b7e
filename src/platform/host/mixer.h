#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/audio/audio.h"

struct Mix_Chunk;

namespace gridwright {

// Plays sound on the machine's audio device, which it opens for the first sound. Without one it is
// silent. The clips were checked when their sources were made; one that still cannot be decoded is
// logged once and stays silent.
class Mixer final : public AudioOutput {
 public:
  Mixer() = default;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer() override;

  void Play(int voice, const std::string& clip, float volume, Looping looping) override;
  void SetVolume(int voice, float volume) override;
  void Stop(int voice) override;
  void SetListenerVolume(float volume) override;

 private:
  enum class Device { Untried, Open, Absent };

  void OpenDevice();
  bool HasChannel(int voice) const;
  Mix_Chunk* Load(const std::string& clip);

  Device device = Device::Untried;
  float listenerVolume = 1;
  std::map<std::string, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> clips;
};

}  // namespace gridwright
