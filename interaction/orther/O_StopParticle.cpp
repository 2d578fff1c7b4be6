/*
 * Both methods test IsPlaying first, so a repeated call changes nothing; OnStop also needs a live
 * InputState that accepts one of _objectIDs.
 */
#include "interaction/orther/O_StopParticle.h"

#include "interaction/input/InputState.h"

void O_StopParticle::OnPlay() {
    if (engine::ParticleSystem* p = _particleSystem.Get(); p && p->IsPlaying())
        p->Stop();
}

void O_StopParticle::OnStop() {
    engine::ParticleSystem* p = _particleSystem.Get();
    InputState* state = InputState::Instance();
    if (p && state && state->CanInteractTarget(_objectIDs) && !p->IsPlaying())
        p->Play();
}
