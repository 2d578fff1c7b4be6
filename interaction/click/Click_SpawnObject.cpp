#include "interaction/click/Click_SpawnObject.h"

#include <string>

#include "interaction/core/InteractiveObjects.h"
#include "platform/data/Data.h"

void Click_SpawnObject::OnFirstFrame() {
    if (!_template || !_transform) {
        engine::Debug::LogError("Click_SpawnObject: _template or _transform missing on '" +
                                GetSceneObject().Name() + "'");
        return;
    }
    for (int i = 0; i < _spawnCount; ++i) {
        engine::SceneObject* copy = engine::Instantiate(*_template, _transform.Get());
        if (!copy)
            continue;
        copy->SetActive(false);
        _spawnList.emplace_back(copy);
    }
}

void Click_SpawnObject::OnEvent() {
    engine::Ref<engine::SceneObject> pick;
    for (const auto& copy : _spawnList)
        if (copy && !copy->ActiveInHierarchy()) {
            pick = copy;
            break;
        }
    if (!pick) {
        // Every copy is out: reuse the one out longest (copies that died are passed over).
        while (!_queue.empty() && !pick) {
            pick = _queue.front();
            _queue.pop_front();
        }
        if (!pick)
            return;
    }
    // The queue holds each copy once, in the order handed out: a copy hidden and handed out
    // again moves to the end instead of standing in the queue twice.
    std::erase(_queue, pick);
    _queue.push_back(pick);
    if (auto target = pick->GetComponent<InteractiveObjects>())
        target->CharacterDropEvent();
    pick->SetActive(true);
    if (_transform)
        pick->GetTransform().SetPosition(_transform->Position());
}
