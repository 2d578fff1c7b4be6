#pragma once
// SynthAudio: the front end's sound. There are no sound files; every play of a clip becomes a
// short sine blip whose pitch comes from the clip's name (one of two octaves of semitones), so
// different sounds are told apart by ear. The blips go to the SDL audio queue; without an audio
// device the sink stays silent and says so once.

#include <SDL.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/media/AudioOutput.h"

namespace engine {

/// Frequency in hertz of the blip for a clip name (stable across runs).
float BlipFrequency(std::string_view clipName);
/// Mono 16-bit samples of the blip for a clip at volume 0..1; lengthSeconds is the clip's length
/// (the blip lasts at most 0.2 s of it, at least 0.06 s).
std::vector<std::int16_t> SynthesizeBlip(std::string_view clipName, float volume,
                                         float lengthSeconds, int sampleRate);

/// Plays blips for the engine's sound events while installed as the audio sink.
class SynthAudio : public AudioSink {
  public:
    /// Opens the default audio device; stays silent when there is none.
    SynthAudio();
    /// Closes the device (uninstall the sink first).
    ~SynthAudio() override;
    /// Not copyable: the device belongs to one instance.
    SynthAudio(const SynthAudio&) = delete;
    /// Not copyable.
    SynthAudio& operator=(const SynthAudio&) = delete;

    /// True when a device is open.
    bool HasDevice() const { return device_ != 0; }
    /// Queues a blip for a play or one-shot event (dropped when sounds pile up); ignores the rest.
    void OnAudioEvent(const AudioEvent& event) override;

  private:
    SDL_AudioDeviceID device_ = 0;
    int sampleRate_ = 44100;
};

}  // namespace engine
