/*
 * Tracks a main clip and its one-shots in game time and reports changes as events. Play, Pause,
 * UnPause and Stop change the playing and paused flags, and OnFrame moves the times on and ends
 * what has run out. Pausing leaves the playing flag set, so the two flags must be read together.
 * The timing works the same with or without a sink.
 */
#include "platform/media/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Guard.h"
#include "platform/core/Time.h"
#include "platform/media/AudioOutput.h"

namespace engine {

float AudioSource::EffectiveVolume() const {
    return mute_ ? 0.0f : volume_;
}

void AudioSource::EmitMain(AudioEventKind kind) const {
    if (!AudioOutput::Sink())
        return;
    AudioEvent event;
    event.kind = kind;
    event.source = GetInstanceID();
    if (AudioClip* clip = clip_.Get()) {
        event.clip = clip->Name();
        event.length = clip->Length();
    }
    event.volume = EffectiveVolume();
    event.loop = loop_;
    AudioOutput::Emit(event);
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    if (clip == clip_)
        return;
    if (playing_) {
        // The event goes out before the clip is replaced, so it still names the clip that was
        // stopped.
        playing_ = paused_ = false;
        EmitMain(AudioEventKind::Stop);
    }
    clip_ = std::move(clip);
    time_ = 0;
}

void AudioSource::SetVolume(float volume) {
    // NaN is replaced first because clamp would let it through.
    volume_ = std::clamp(std::isnan(volume) ? 0.0f : volume, 0.0f, 1.0f);
    if (IsPlaying())
        EmitMain(AudioEventKind::Volume);
}

void AudioSource::SetMute(bool mute) {
    if (mute == mute_)
        return;
    mute_ = mute;
    if (IsPlaying())
        EmitMain(AudioEventKind::Volume);
}

bool AudioSource::CanPlay(const char* operation) {
    if (!IsActiveAndEnabled()) {
        Debug::LogWarning(std::string(operation) + ": can not play a disabled audio source (" +
                          DescribeForLog(this) + ")");
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!CanPlay("AudioSource.Play"))
        return;
    if (!clip_) {
        Debug::LogWarning("AudioSource.Play: no clip on " + DescribeForLog(this));
        return;
    }
    playing_ = true;
    paused_ = false;
    time_ = 0;
    EmitMain(AudioEventKind::Play);
}

void AudioSource::Stop() {
    // Read before the state is cleared; a paused clip counts too, while stopping an idle source
    // sends nothing.
    const bool wasSounding = playing_ || !oneShots_.empty();
    playing_ = paused_ = false;
    time_ = 0;
    oneShots_.clear();
    if (wasSounding)
        EmitMain(AudioEventKind::Stop);
}

void AudioSource::Pause() {
    if (!playing_ || paused_)
        return;
    paused_ = true;
    EmitMain(AudioEventKind::Pause);
}

void AudioSource::UnPause() {
    if (!playing_ || !paused_)
        return;
    paused_ = false;
    EmitMain(AudioEventKind::UnPause);
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volumeScale) {
    if (!CanPlay("AudioSource.PlayOneShot"))
        return;
    AudioClip* played = clip.Get();
    if (!played) {
        Debug::LogWarning("AudioSource.PlayOneShot: no clip given on " + DescribeForLog(this));
        return;
    }
    // Stored before the sink check so that IsPlaying also covers one-shots when nothing listens.
    oneShots_.push_back({clip, played->Length()});
    if (!AudioOutput::Sink())
        return;
    AudioEvent event;
    event.kind = AudioEventKind::PlayOneShot;
    event.source = GetInstanceID();
    event.clip = played->Name();
    event.length = played->Length();
    event.volume = EffectiveVolume() * std::clamp(volumeScale, 0.0f, 1.0f);
    AudioOutput::Emit(event);
}

void AudioSource::OnActivate() {
    if (playOnCreate_ && clip_)
        Play();
}

void AudioSource::OnDeactivate() {
    Stop();
}

void AudioSource::OnFrame() {
    const float dt = Time::DeltaTime();
    // One-shots run down before the pause check, so they go on while the main clip is paused.
    for (auto& shot : oneShots_)
        shot.remaining -= dt;
    std::erase_if(oneShots_, [](const OneShot& shot) { return shot.remaining <= 0; });
    if (!playing_ || paused_)
        return;
    time_ += dt;
    const float length = clip_ ? clip_->Length() : 0.0f;
    if (loop_) {
        // Keeps the overshoot: a 2 s clip at 2.2 s continues at 0.2 s. A zero length is skipped
        // because fmod would give NaN.
        if (length > 0)
            time_ = std::fmod(time_, length);
        return;
    }
    // A play without a clip has length 0 here and so ends on this frame.
    if (time_ >= length) {
        playing_ = false;
        time_ = 0;
        EmitMain(AudioEventKind::Stop);
    }
}

}  // namespace engine
