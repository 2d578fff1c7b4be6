/*
 * Turns one release into several placements by taking items from a keyed pool and running each
 * item's own OnPlay while it stands in as the held object.
 */
#include "interaction/orther/O_SpawnObject.h"

#include <algorithm>

#include "foundation/framework/ObjectPool.h"
#include "interaction/input/InputState.h"

void O_SpawnObject::OnPlay() {
    ++playCount_;
    if (!Tessik::ObjectPool::ExistPool<O_SetParent>(_key))
        Tessik::ObjectPool::CreatePool<O_SetParent>(_key, _template.Get(), _count);
    InputState* state = InputState::Instance();
    const engine::Ref<InteractiveObjects> target =
        state ? state->_targetInteractiveObject : engine::Ref<InteractiveObjects>();
    int free = 0;
    if (InteractiveObjects* t = target.Get()) {
        t->TargetedValue(TargetedEventType::MultiGetNewParent);
        free = t->TargetedValue(TargetedEventType::GetEmptyCountPoint).AsInt().value_or(0);
    }
    // This return comes before _disableAfterSpawn is read, so the spawner stays active when the
    // target is full.
    if (_setParentTemplate && free <= 0)
        return;
    // With no target, free is still 0 and nothing spawns. With 3 free points and _activeCount 5,
    // three items are taken; the lower bound turns a negative _activeCount into 0.
    const int count = std::max(0, std::min(free, _activeCount));
    for (int i = 0; i < count; ++i) {
        O_SetParent* item = Tessik::ObjectPool::GetObject<O_SetParent>(_key);
        if (!item)
            break;
        engine::Debug::Log("O_SpawnObject: spawned " + item->GetSceneObject().Name());
        if (!_setParentTemplate || !state || !target)
            continue;
        const engine::Ref<InteractiveObjects> held = state->_currentHoldObject;
        state->_currentHoldObject = item->GetComponent<InteractiveObjects>();
        engine::CallGuarded(item, "OnPlay", [&] { item->OnPlay(); });
        state->_currentHoldObject = held;
    }
    if (_disableAfterSpawn)
        GetSceneObject().SetActive(false);
}
