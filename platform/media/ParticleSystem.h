#pragma once
// ParticleSystem: headless stand-in of a particle effect. Nothing is simulated per particle; the
// system keeps the timing that game code observes:
//   Play     starts a cycle of `duration` game seconds (resumes when paused; no-op while playing)
//   cycle    ends after `duration`; a looping system starts the next cycle, else it stops emitting
//   Stop     stops emitting; the particles already out fade over `startLifetime` seconds
//   Clear    removes the particles already out (IsAlive becomes false once stopped)
//   Restart  Stop, Clear and Play again from the start
// playOnCreate plays whenever the component becomes active and enabled; becoming inactive stops
// and clears. Time advances in the component's OnFrame (game time).

#include "platform/core/Component.h"

namespace engine {

/// A particle effect.
class ParticleSystem : public Component {
  public:
    /// A looping system of 5 s cycles that plays on create.
    ParticleSystem() = default;

    /// Starts (or resumes) emitting; no effect while already playing.
    void Play();
    /// Stops emitting; the emitted particles live out their lifetime.
    void Stop();
    /// Stops emitting and removes every particle at once.
    void StopAndClear();
    /// Pauses in place (time stops; IsPlaying is false, IsPaused true).
    void Pause();
    /// Removes every emitted particle; a playing system keeps playing.
    void Clear();
    /// Stop, Clear, then Play from time 0.
    void Restart();

    /// True while emitting (between Play and the end of a non-looping cycle or Stop).
    bool IsPlaying() const { return state_ == State::Playing; }
    /// True while paused.
    bool IsPaused() const { return state_ == State::Paused; }
    /// True while playing or while emitted particles are still alive.
    bool IsAlive() const;
    /// Game seconds into the current cycle.
    float CycleTime() const { return time_; }

    /// Length of one cycle in game seconds (default 5; at least 0.05).
    float Duration() const { return duration_; }
    /// Sets the cycle length (values below 0.05 become 0.05).
    void SetDuration(float seconds);
    /// Whether a finished cycle starts again (default true).
    bool Loop() const { return loop_; }
    /// Sets whether a finished cycle starts again.
    void SetLoop(bool loop) { loop_ = loop; }
    /// Whether the system plays when it becomes active (default true).
    bool PlayOnCreate() const { return playOnCreate_; }
    /// Sets whether the system plays when it becomes active.
    void SetPlayOnCreate(bool playOnCreate) { playOnCreate_ = playOnCreate; }
    /// Seconds an emitted particle lives (default 5; not negative).
    float StartLifetime() const { return startLifetime_; }
    /// Sets the particle lifetime (negative values become 0).
    void SetStartLifetime(float seconds);

    /// Engine callbacks: activation may restart, deactivation stops and clears, frames advance.
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    /// Designer fields; duration and lifetime go through their setters.
    template <class V>
    void VisitFields(V& v) {
        v("duration", duration_, &ParticleSystem::SetDuration);
        v("loop", loop_);
        v("playOnCreate", playOnCreate_);
        v("startLifetime", startLifetime_, &ParticleSystem::SetStartLifetime);
    }
    /// Methods callable by name from data.
    template <class V>
    void VisitMethods(V& v) {
        v("Play", &ParticleSystem::Play);
        v("Stop", &ParticleSystem::Stop);
        v("Clear", &ParticleSystem::Clear);
        v("Restart", &ParticleSystem::Restart);
    }

  private:
    enum class State { Stopped, Playing, Paused };

    float duration_ = 5.0f;
    bool loop_ = true;
    bool playOnCreate_ = true;
    float startLifetime_ = 5.0f;

    State state_ = State::Stopped;
    float time_ = 0;           // into the current cycle
    float particlesLeft_ = 0;  // seconds until the last emitted particle dies, once stopped
    bool emitted_ = false;     // particles are out (cleared by Clear)
};

}  // namespace engine
