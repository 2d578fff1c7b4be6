/*
 * Carries out the effects that targeted events ask for. Apart from Targeted_OrtherAction, each
 * handler here first compares the event type and ignores the ones it does not serve. An unset
 * single reference is logged through Missing, while an unset entry in the tween list is skipped
 * silently.
 */
#include "interaction/receivers/Targeted_Effects.h"

#include <string>

void Targeted_NoAnswer::Missing(const char* field) const {
    // TypeInfo supplies the name, so one shared helper can report for the different receivers.
    engine::Debug::LogError(TypeInfo().name + ": " + std::string(field) + " missing on '" +
                            GetSceneObject().Name() + "'");
}

void Targeted_PlayParticles::OnEvent(TargetedEventType type) {
    if (type != TargetedEventType::DropPlayParticle)
        return;
    engine::ParticleSystem* particles = _particleSystem.Get();
    if (!particles) {
        Missing("_particleSystem");
        return;
    }
    // Leaving here also skips the sound, so repeated events during playback do not stack it.
    if (particles->IsPlaying())
        return;
    particles->Play();
    if (!_audio)
        return;
    if (ObjectAudio* audio = ObjectAudio::Of(*this, _objectAudio))
        audio->PlayStacked(_soundStack);
}

void Targeted_PlayParticles::StopParticle() {
    if (engine::ParticleSystem* particles = _particleSystem.Get();
        particles && particles->IsPlaying())
        particles->StopAndClear();
}

void Targeted_PlayTweenAnim::OnEvent(TargetedEventType type) {
    if (type != TargetedEventType::PlayTweenAnim)
        return;
    // Iterating a copy protects the loop should a tween alter anims.
    const std::vector<engine::Ref<TweenAnim>> run = anims;
    for (const auto& ref : run)
        if (TweenAnim* tween = ref.Get())
            engine::CallGuarded(tween, "PlayTween", [&] { tween->PlayTween(); });
}

void Targeted_SetMaterial::OnEvent(TargetedEventType type) {
    if (type != TargetedEventType::SetMaterial)
        return;
    if (engine::MeshRenderer* mesh = _targetMesh.Get())
        mesh->SetMaterial(_material);
    else
        Missing("_targetMesh");
}

void Targeted_SwitchMaterial::OnEvent(TargetedEventType type) {
    if (type == TargetedEventType::SwitchMaterial)
        materials_.Next();
}

void Targeted_SpawnObject::OnEvent(TargetedEventType type) {
    if (type != TargetedEventType::SpawnObject)
        return;
    if (O_SpawnObject* spawn = _spawnObject.Get())
        spawn->OnPlay();
    else
        Missing("_spawnObject");
}

void Targeted_ToggleObject::OnEvent(TargetedEventType type) {
    // _activeStatus is a saved field and is trusted over the object's real state: if it loads as
    // true, the first EnableTargetObject does nothing.
    if (type == TargetedEventType::EnableTargetObject && !_activeStatus) {
        // Set before the reference is checked, so a missing target is logged once per change
        // rather than on every repeated event.
        _activeStatus = true;
        if (_targetObject)
            _targetObject->SetActive(true);
        else
            Missing("_targetObject");
    } else if (type == TargetedEventType::DisableTargetObject && _activeStatus) {
        _activeStatus = false;
        if (_targetObject)
            _targetObject->SetActive(false);
        else
            Missing("_targetObject");
    }
}

void Targeted_OrtherAction::OnEvent(TargetedEventType) {
    // The order is rebuilt for each event, so a reaction added to the map later does run, unlike
    // in OrtherActionDispatcher.
    RunOrtherActions(OrtherActionOrder(_ortherActionsDict), _ortherActionsDict);
}
