/*
 * Turns play events into short decaying sine tones and pushes them to an SDL audio queue. The clip
 * name sets the pitch, while the event's volume and length shape the samples. If the device cannot
 * be opened, its id stays 0 and events are ignored.
 */
#include "platform/desktop/SynthAudio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Debug.h"

namespace engine {

float BlipFrequency(std::string_view clipName) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (unsigned char c : clipName)
        hash = (hash ^ c) * 16777619u;
    // Semitones 0 to 23 above 330 Hz: 12 gives 660 Hz, 23 about 1246 Hz.
    int semitone = static_cast<int>(hash % 24);
    return 330.0f * std::pow(2.0f, static_cast<float>(semitone) / 12.0f);
}

std::vector<std::int16_t> SynthesizeBlip(std::string_view clipName, float volume,
                                         float lengthSeconds, int sampleRate) {
    // Written as a negated comparison so that a NaN volume is rejected too.
    if (sampleRate <= 0 || !(volume > 0))
        return {};
    // An unknown length (zero or less) counts as 0.12 s. A one-second clip is cut to 0.2 s, or
    // 8820 samples at 44100 Hz.
    float seconds = std::clamp(lengthSeconds > 0 ? lengthSeconds : 0.12f, 0.06f, 0.2f);
    int count = static_cast<int>(seconds * static_cast<float>(sampleRate));
    float frequency = BlipFrequency(clipName);
    // The peak is about 9830, well inside the 16-bit range.
    float amplitude = 0.3f * std::min(volume, 1.0f) * 32767.0f;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        // A 5 ms ramp from zero avoids a click at the start; the decay falls to about 2% by the
        // end.
        float attack = std::min(1.0f, t / 0.005f);
        float decay = std::exp(-t * 4.0f / seconds);
        float wave = std::sin(2 * std::numbers::pi_v<float> * frequency * t);
        samples[i] = static_cast<std::int16_t>(amplitude * attack * decay * wave);
    }
    return samples;
}

SynthAudio::SynthAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::Log(std::string("Desktop: no sound (") + SDL_GetError() + ")");
        return;
    }
    SDL_AudioSpec want{};
    want.freq = sampleRate_;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    // No changes to the format are allowed, so SDL converts if the hardware differs and
    // sampleRate_ stays right. With no callback set, the device plays from the queue.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        Debug::Log(std::string("Desktop: no sound (") + SDL_GetError() + ")");
        return;
    }
    // SDL opens devices paused.
    SDL_PauseAudioDevice(device_, 0);
}

SynthAudio::~SynthAudio() {
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SynthAudio::OnAudioEvent(const AudioEvent& event) {
    if (device_ == 0)
        return;
    if (event.kind != AudioEventKind::Play && event.kind != AudioEventKind::PlayOneShot)
        return;
    // Blips are short; when sounds pile up (many plays in one frame) the extra ones are dropped
    // rather than heard late.
    constexpr Uint32 kMaxQueuedBytes = 44100 / 2 * sizeof(std::int16_t);
    // The limit is half a second of samples; queued blips play one after another, not mixed.
    if (SDL_GetQueuedAudioSize(device_) > kMaxQueuedBytes)
        return;
    auto samples = SynthesizeBlip(event.clip, event.volume, event.length, sampleRate_);
    if (!samples.empty())
        SDL_QueueAudio(device_, samples.data(),
                       static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
}

}  // namespace engine
