/*
 * Runs a three-state clock for an effect. OnFrame advances the cycle while playing and, once
 * stopped, counts particlesLeft_ down until emitted_ is cleared. Activation and deactivation drive
 * the same Restart and StopAndClear that callers use.
 */
#include "platform/media/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"

namespace engine {

namespace {
constexpr float kMinDuration = 0.05f;
}

void ParticleSystem::Play() {
    if (state_ == State::Playing)
        return;
    // Only a stopped system starts from zero; a paused one continues at its old time.
    if (state_ == State::Stopped)
        time_ = 0;
    state_ = State::Playing;
    emitted_ = true;
}

void ParticleSystem::Stop() {
    if (state_ == State::Stopped)
        return;
    state_ = State::Stopped;
    particlesLeft_ = emitted_ ? startLifetime_ : 0;
}

void ParticleSystem::StopAndClear() {
    // Stop must come first: Clear on a playing system leaves emitted_ true, and a later Stop would
    // then start a fade.
    Stop();
    Clear();
}

void ParticleSystem::Pause() {
    if (state_ == State::Playing)
        state_ = State::Paused;
}

void ParticleSystem::Clear() {
    emitted_ = state_ == State::Playing;  // a playing system emits again from now on
    particlesLeft_ = 0;
}

void ParticleSystem::Restart() {
    StopAndClear();
    Play();
}

bool ParticleSystem::IsAlive() const {
    return state_ != State::Stopped || (emitted_ && particlesLeft_ > 0);
}

void ParticleSystem::SetDuration(float seconds) {
    duration_ = std::max(seconds, kMinDuration);
}

void ParticleSystem::SetStartLifetime(float seconds) {
    startLifetime_ = std::max(seconds, 0.0f);
}

void ParticleSystem::OnActivate() {
    if (playOnCreate_)
        Restart();
}

void ParticleSystem::OnDeactivate() {
    StopAndClear();
}

void ParticleSystem::OnFrame() {
    const float dt = Time::DeltaTime();
    if (state_ == State::Stopped) {
        if (particlesLeft_ > 0)
            particlesLeft_ = std::max(0.0f, particlesLeft_ - dt);
        if (particlesLeft_ <= 0)
            emitted_ = false;
        return;
    }
    if (state_ != State::Playing)
        return;
    time_ += dt;
    // The lower bound also keeps the divisor of fmod above zero.
    const float duration = std::max(duration_, kMinDuration);
    if (time_ < duration)
        return;
    if (loop_) {
        // Carries the overshoot into the next cycle: with a duration of 5, a time of 5.2 becomes
        // about 0.2.
        time_ = std::fmod(time_, duration);
        return;
    }
    time_ = duration;
    Stop();
}

}  // namespace engine
