/*
 * Runs four small reactions to a release. Two work through their own lists wherever the item
 * lands; the other two depend on OverListedTarget, which asks InputState at the moment of the
 * release and answers no when there is no instance. Apart from an event with _autoCall set, these
 * two then do nothing.
 */
#include "interaction/drop/Drop_Effects.h"

#include "interaction/input/InputState.h"

namespace {

bool OverListedTarget(const std::vector<int>& ids) {
    const InputState* state = InputState::Instance();
    return state && state->CanInteractTarget(ids);
}

}  // namespace

void Drop_Particles::OnEvent() {
    if (particles.empty()) {
        engine::Debug::LogWarning("No particles assigned for Drop_Particles action. " +
                                  GetSceneObject().Name());
        return;
    }
    for (const auto& system : particles)
        if (engine::ParticleSystem* p = system.Get())
            p->Stop();
}

void Drop_StopTweenAnim::OnEvent() {
    // A copy: a stopped tween may reach code that edits the list.
    const std::vector<engine::Ref<TweenAnim>> list = anims;
    for (const auto& anim : list)
        if (TweenAnim* tween = anim.Get())
            tween->StopTween();
}

void Drop_SpawnObject::OnEvent() {
    if (!OverListedTarget(_objectIDs))
        return;
    O_SpawnObject* spawn = _spawnObject.Get();
    if (!spawn) {
        engine::Debug::LogWarning("Drop_SpawnObject: _spawnObject missing on '" +
                                  GetSceneObject().Name() + "'");
        return;
    }
    spawn->OnPlay();
}

void Drop_EditorEvent::OnEvent() {
    // _autoCall is tested first, so the event also fires when no InputState exists.
    if (_autoCall || OverListedTarget(_objectIDs))
        _event.Invoke();
}
