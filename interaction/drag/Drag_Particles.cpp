/*
 * Starts and stops a particle system and its sound by whether the held object is over a listed
 * target. IsPlaying guards both directions, so the sound is touched on a change and not at each
 * step.
 */
#include "interaction/drag/Drag_Particles.h"

#include "interaction/input/InputState.h"

ObjectAudio* Drag_Particles::Audio() {
    if (!_audio)
        return nullptr;
    // _audioLooked remembers a failed lookup too, so an object without ObjectAudio is not searched
    // again.
    if (!_objectAudio && !_audioLooked) {
        _objectAudio = GetComponent<ObjectAudio>();
        _audioLooked = true;
    }
    return _objectAudio.Get();
}

void Drag_Particles::OnEvent() {
    engine::ParticleSystem* particles = _particleSystem.Get();
    if (!particles) {
        engine::Debug::LogWarning("particleSystem is not assigned in " + GetSceneObject().Name());
        return;
    }
    bool over = _playAlways;
    if (!over) {
        engine::Ref<InteractiveObjects> target;
        const InputState* state = InputState::Instance();
        over = state && state->CanShowPoint(_objectIDs, target);
    }
    if (over) {
        if (particles->IsPlaying())
            return;
        particles->Play();
        if (ObjectAudio* audio = Audio())
            audio->Play();
    } else if (particles->IsPlaying()) {
        particles->Stop();
        if (ObjectAudio* audio = Audio())
            audio->Stop();
    }
}
