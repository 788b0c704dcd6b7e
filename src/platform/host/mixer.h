#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/audio.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace gridwright {

// Plays sound on the machine's audio device, which it opens for the first sound. Without one it is
// silent. The clips were checked when their sources were made; one that still cannot be decoded is
// logged once and stays silent.
//
// A looping clip, such as the tune, is read from its file as it plays instead of being held
// decoded, which at the device's rate and in stereo would take 11 MB. One streams at a time; a
// second looping clip is held like any other.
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
  _Mix_Music* LoadStream(const std::string& clip);
  void SetStreamVolume() const;
  void StopStream();

  Device device = Device::Untried;
  float listenerVolume = 1;
  std::map<std::string, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> clips;
  std::map<std::string, std::unique_ptr<_Mix_Music, void (*)(_Mix_Music*)>> streams;
  std::optional<int> streamingVoice;
  float streamVolume = 1;
};

}  // namespace gridwright
