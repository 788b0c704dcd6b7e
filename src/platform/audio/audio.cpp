#include "platform/audio/audio.h"

#include "platform/audio/wave_clip.h"

namespace gridwright {

void Audio::Connect(AudioOutput& newOutput) {
  output = &newOutput;
  output->SetListenerVolume(listenerVolume);
}

void Audio::SetListenerVolume(float volume) {
  listenerVolume = volume;
  if (output != nullptr) output->SetListenerVolume(volume);
}

AudioSource::AudioSource(std::string clip, float volume)
    : clip(std::move(clip)), volume(volume), voice(Audio::Get().voiceCount++) {
  // Now, with the rest of the content, and not at the first tap; with or without a device.
  CheckWaveClip(this->clip);
}

void AudioSource::Play() const {
  const Audio& audio = Audio::Get();
  if (audio.output != nullptr) audio.output->Play(voice, clip, volume, looping);
  audio.OnPlay.Raise(clip);
}

void AudioSource::Stop() const {
  if (AudioOutput* output = Audio::Get().output) output->Stop(voice);
}

void AudioSource::SetVolume(float newVolume) {
  volume = newVolume;
  if (AudioOutput* output = Audio::Get().output) output->SetVolume(voice, volume);
}

}  // namespace gridwright
