#include "interaction/click/Click_SimpleActions.h"

namespace {

/// The object's own sound settings, looked up once and kept.
ObjectAudio* OwnAudio(const engine::Component& self, engine::Ref<ObjectAudio>& cache) {
    if (!cache)
        cache = self.GetComponent<ObjectAudio>();
    return cache.Get();
}

}  // namespace

void Click_PlayParticles::OnEvent() {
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
    const std::vector<engine::Ref<TweenAnim>> run = tweenAnims;
    for (const auto& ref : run) {
        if (TweenAnim* tween = ref.Get())
            engine::CallGuarded(tween, "PlayTween", [&] { tween->PlayTween(); });
        if (!_audio)
            continue;
        if (ObjectAudio* audio = OwnAudio(*this, _objectAudio)) {
            if (!_soundStack)
                audio->Stop();
            audio->Play();
        }
    }
}

void Click_SwitchMaterial::OnEvent() {
    if (!_renderer || _materials.empty())
        return;
    const int count = static_cast<int>(_materials.size());
    // A designer index outside the list starts over from its wrapped place.
    _index = ((_index + 1) % count + count) % count;
    _renderer->SetMaterial(_materials[static_cast<std::size_t>(_index)]);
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
    ObjectAudio* audio = _audio ? OwnAudio(*this, _objectAudio) : nullptr;
    if (particles->IsPlaying()) {
        particles->Stop();
        if (audio)
            audio->Stop();
    } else {
        particles->Play();
        if (audio)
            audio->Play();
    }
    if (audio && _subclip != AudioClipType::None)
        audio->SubPlay(_subclip, false, false);
}
