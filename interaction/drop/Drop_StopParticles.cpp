/*
 * Stops particles and, on request, the object's sound, with the playing test kept in the release
 * handler so that direct callers of StopParticles skip it.
 */
#include "interaction/drop/Drop_StopParticles.h"

void Drop_StopParticles::OnEvent() {
    engine::ParticleSystem* p = particles.Get();
    if (!p) {
        engine::Debug::LogWarning("particles is not assigned in " + GetSceneObject().Name());
        return;
    }
    if (p->IsPlaying())
        StopParticles();
}

void Drop_StopParticles::StopParticles() {
    if (engine::ParticleSystem* p = particles.Get()) {
        p->Stop();
        if (_isClear)
            p->Clear();
    }
    if (!_audio)
        return;
    // An assigned reference wins; otherwise the component found on this object is kept for later
    // calls.
    if (!_objectAudio)
        _objectAudio = GetComponent<ObjectAudio>();
    if (ObjectAudio* audio = _objectAudio.Get())
        audio->Stop();
}
