/*
 * Carries out small tap effects on designer-set references, passing over empty list entries. The
 * particle list relies on its own _playing flag, while the single particle system is asked for its
 * real state.
 */
#include "interaction/click/Click_SimpleActions.h"

void Click_PlayParticles::OnEvent() {
    // Without _canStop this branch is never taken, so a further tap calls Play again.
    if (_canStop && _playing) {
        for (const auto& ref : particles)
            if (engine::ParticleSystem* p = ref.Get())
                p->Stop();
        _playing = false;
        return;
    }
    for (const auto& ref : particles)
        if (engine::ParticleSystem* p = ref.Get())
            p->Play();
    _playing = true;
}

void Click_PlayTweenAnim::OnEvent() {
    // The loop walks a copy, so a tween that changes tweenAnims while it starts cannot invalidate
    // the iteration.
    const std::vector<engine::Ref<TweenAnim>> run = tweenAnims;
    for (const auto& ref : run) {
        if (TweenAnim* tween = ref.Get())
            engine::CallGuarded(tween, "PlayTween", [&] { tween->PlayTween(); });
        if (!_audio)
            continue;
        if (ObjectAudio* audio = ObjectAudio::Of(*this, _objectAudio))
            audio->PlayStacked(_soundStack);
    }
}

void Click_SwitchMaterial::OnEvent() {
    materials_.Next();
}

void Click_ToggleCollider::OnEvent() {
    for (const auto& ref : colliders)
        if (engine::Collider* collider = ref.Get())
            collider->SetEnabled(!collider->Enabled());
}

void Click_ToggleParicles::OnEvent() {
    engine::ParticleSystem* particles = _particleSystem.Get();
    if (!particles) {
        engine::Debug::LogError("Click_ToggleParicles: _particleSystem missing on '" +
                                GetSceneObject().Name() + "'");
        return;
    }
    // A null audio stands for sound switched off as well as for no sound component, so the later
    // steps test one pointer.
    ObjectAudio* audio = _audio ? ObjectAudio::Of(*this, _objectAudio) : nullptr;
    if (particles->IsPlaying()) {
        particles->Stop();
        if (audio)
            audio->Stop();
    } else {
        particles->Play();
        if (audio)
            audio->Play();
    }
    // Reached after a stop as well as after a start, so the extra clip accompanies both.
    if (audio && _subclip != AudioClipType::None)
        audio->SubPlay(_subclip, false, false);
}
