#pragma once
// AudioSource: plays clips on a scene object. Headless the play is timing only: a non-looping play
// ends after its clip's length in game time, a one-shot after its own clip's length; the front end
// hears every start and stop through AudioOutput.
//
// Play restarts the clip from the beginning. A one-shot plays beside the main clip without
// changing `clip`; IsPlaying is true while the main clip or any one-shot still sounds. Stop ends
// both. Becoming inactive or disabled stops the source; playOnCreate plays the clip each time the
// source becomes active and enabled. Time advances in the component's OnFrame.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioOutput.h"

namespace engine {

/// A sound player on a scene object.
class AudioSource : public Component {
  public:
    /// Starts with no clip, volume 1, not looping, playing on create.
    AudioSource() = default;

    /// The main clip (may be none). Changing it stops the current play.
    const Ref<AudioClip>& Clip() const { return clip_; }
    /// Sets the main clip and stops the current play.
    void SetClip(Ref<AudioClip> clip);
    /// Whether the main clip repeats (default false).
    bool Loop() const { return loop_; }
    /// Sets whether the main clip repeats.
    void SetLoop(bool loop) { loop_ = loop; }
    /// Volume 0..1 (default 1; values outside are clamped).
    float Volume() const { return volume_; }
    /// Sets the volume, clamped to 0..1.
    void SetVolume(float volume);
    /// Silences the source without changing its volume (default false).
    bool Mute() const { return mute_; }
    /// Mutes or unmutes the source.
    void SetMute(bool mute);
    /// Whether the clip plays when the source becomes active and enabled (default true).
    bool PlayOnCreate() const { return playOnCreate_; }
    /// Sets whether the clip plays when the source becomes active and enabled.
    void SetPlayOnCreate(bool playOnCreate) { playOnCreate_ = playOnCreate; }

    /// Plays the main clip from its start (warns when there is no clip or the source is inactive).
    void Play();
    /// Stops the main clip and every one-shot.
    void Stop();
    /// Pauses the main clip where it is (one-shots go on).
    void Pause();
    /// Resumes a paused main clip.
    void UnPause();
    /// Plays clip once beside the main clip at volume x volumeScale (scale clamped to 0..1).
    void PlayOneShot(Ref<AudioClip> clip, float volumeScale = 1.0f);

    /// True while the main clip or a one-shot plays (false while paused with no one-shot).
    bool IsPlaying() const { return (playing_ && !paused_) || !oneShots_.empty(); }
    /// True while the main clip is paused.
    bool IsPaused() const { return playing_ && paused_; }
    /// Seconds into the main clip.
    float PlaybackTime() const { return time_; }

    /// Engine callbacks: activation may start the clip, deactivation stops it, frames advance it.
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    /// Designer fields; a loaded volume goes through SetVolume.
    template <class V>
    void VisitFields(V& v) {
        v("clip", clip_);
        v("loop", loop_);
        v("volume", volume_, &AudioSource::SetVolume);
        v("mute", mute_);
        v("playOnCreate", playOnCreate_);
    }
    /// Methods callable by name from data (CallByName and events).
    template <class V>
    void VisitMethods(V& v) {
        v("Play", &AudioSource::Play);
        v("Stop", &AudioSource::Stop);
        v("Pause", &AudioSource::Pause);
        v("UnPause", &AudioSource::UnPause);
    }

  private:
    struct OneShot {
        Ref<AudioClip> clip;
        float remaining = 0;
    };
    bool CanPlay(const char* operation);
    void EmitMain(AudioEventKind kind) const;
    float EffectiveVolume() const;

    Ref<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool playOnCreate_ = true;

    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
