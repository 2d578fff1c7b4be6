/*
 * Swaps the box for a copy of a randomly picked gift. GiftBoxClick makes the gift, starts its
 * fall, plays the particles and only then hides the box; when no gift can be picked it returns
 * earlier and the box stays. The box is hidden rather than destroyed, so if shown again it can
 * open again and reuse its particles.
 */
#include "characters/devices/GiftBox.h"

#include "interaction/drop/Drop_DestroyObject.h"
#include "interaction/input/InputState.h"
#include "platform/data/Data.h"

void GiftBox::GiftBoxClick() {
    if (const O_SetParent* seat = setParent.Get(); seat && seat->parent())
        return;  // a box in a slot stays shut
    const int pick = engine::Random::PickIndex(_gifts.size());
    // An empty list gives a negative pick; picking an empty entry ends in the same warning.
    const InteractiveObjects* gift =
        pick < 0 ? nullptr : _gifts[static_cast<std::size_t>(pick)].Get();
    if (!gift) {
        engine::Debug::LogWarning("GiftBox: '" + GetSceneObject().Name() + "' has no gift to give");
        return;
    }
    const InputState* state = InputState::Instance();
    const engine::Ref<engine::Transform> root =
        state ? state->mapDefaultParent() : engine::Ref<engine::Transform>();
    const engine::Vector3 at = GetTransform().Position();
    InteractiveObjects* made = engine::Instantiate(*gift, root.Get(), at);
    if (made) {
        made->CharacterDropEvent();
        if (Drop_DestroyObject* consumable = made->GetComponent<Drop_DestroyObject>().Get()) {
            consumable->canRestore(false);
            consumable->_autoRestore = false;
        }
    }
    PlayParticles(root.Get());
    GetSceneObject().SetActive(false);
}

void GiftBox::PlayParticles(engine::Transform* root) {
    if (!_particleSystem) {
        // Parented to root rather than to the box, because hiding the box would hide them too.
        if (const engine::ParticleSystem* source = _particleSystemTemplate.Get())
            _particleSystem = engine::Ref(engine::Instantiate(*source, root));
    }
    engine::ParticleSystem* particles = _particleSystem.Get();
    if (!particles)
        return;
    particles->GetSceneObject().SetActive(true);
    particles->GetTransform().SetPosition(GetTransform().Position());
    particles->Play();
}
