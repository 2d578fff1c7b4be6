/*
 * Keeps a list of spawned copies, oldest first, and uses it as a ring: a tap appends a new copy or
 * moves the front one to the back. What happens to the tapped object itself is decided afterwards
 * and does not depend on whether a copy was made.
 */
#include "interaction/click/Click_InstanceObject.h"

#include <algorithm>
#include <string>

#include "interaction/click/HolderRelease.h"
#include "interaction/click/LooseCopy.h"
#include "interaction/input/InputState.h"
#include "platform/physics/Physics.h"

namespace {

engine::Ref<engine::Transform> MapRoot() {
    InputState* state = InputState::Instance();
    return state ? state->mapDefaultParent() : engine::Ref<engine::Transform>();
}

}  // namespace

void Click_InstanceObject::OnEvent() {
    // Dead references must go before the count is taken. With _maxSpawnCount 1, sizes 0 and 1 give
    // -1 and 0 and spawn, while size 2 gives 1 and recycles. The cast to int keeps an empty list
    // at -1 instead of wrapping around.
    std::erase_if(_spawnedObjects, [](const engine::Ref<engine::SceneObject>& c) { return !c; });
    // Up to _maxSpawnCount + 1 copies: the count is compared before the new one is added.
    if (static_cast<int>(_spawnedObjects.size()) - 1 < _maxSpawnCount)
        Spawn();
    else
        Recycle();

    // This flag wins over _isDisiableSelf: the holder release and the particle copy below are then
    // not reached.
    if (_isDestroyOnClick) {
        BreakApart();
        return;
    }
    if (!_isDisiableSelf)
        return;
    RemoveObjectInParentStack();
    if (_particleSystem && _spawnPosition)
        CopyIntoSceneOf(_particleSystem->GetSceneObject(), *this, _spawnPosition->Position(),
                        engine::Quaternion::Identity());
    GetSceneObject().SetActive(false);
}

engine::Vector3 Click_InstanceObject::Offset() const {
    engine::Vector3 offset = _offset;
    if (_isRandomOffset) {
        offset.x += engine::Random::Range(-0.01f, 0.01f);
        offset.y += engine::Random::Range(-0.01f, 0.01f);
        offset.z += engine::Random::Range(-0.01f, 0.01f);
    }
    return offset;
}

void Click_InstanceObject::Spawn() {
    if (!_template || !_spawnPosition) {
        engine::Debug::LogError("Click_InstanceObject: _template or _spawnPosition missing on '" +
                                GetSceneObject().Name() + "'");
        return;
    }
    engine::SceneObject* copy = engine::Instantiate(*_template, _spawnPosition.Get());
    if (!copy)
        return;
    _spawnedObjects.emplace_back(copy);
    ++_currentSpawnCount;
    // The copy is still a child of the spawn point here, so the offset counts in that point's
    // local space. Only then does it move to the map root, keeping its world pose.
    copy->GetTransform().SetLocalPosition(Offset());
    if (auto root = MapRoot())
        copy->GetTransform().SetParent(root.Get(), true);
    if (_particleSystem)
        _particleSystem->Play();
}

void Click_InstanceObject::Recycle() {
    // The list can be empty here when _maxSpawnCount is negative: with -1, the size 0 gives -1,
    // which is not below -1.
    if (_spawnedObjects.empty() || !_spawnedObjects.front() || !_spawnPosition)
        return;
    // A copy of the reference, since the erase below removes the list's own element before it is
    // appended again.
    engine::Ref<engine::SceneObject> oldest = _spawnedObjects.front();
    oldest->GetTransform().SetPosition(_spawnPosition->Position() + Offset());
    if (auto body = oldest->GetComponent<engine::RigidBody>()) {
        body->SetIsKinematic(false);
        body->SetUseGravity(true);
    }
    oldest->SetActive(true);
    _spawnedObjects.erase(_spawnedObjects.begin());
    _spawnedObjects.push_back(oldest);
}

void Click_InstanceObject::BreakApart() {
    engine::SceneObject& self = GetSceneObject();
    for (const auto& collider : self.GetComponents<engine::Collider>())
        if (collider)
            collider->SetEnabled(false);
    if (auto body = self.GetComponent<engine::RigidBody>())
        body->SetIsKinematic(true);
    if (self.GetTransform().ChildCount() > 0)
        self.GetTransform().GetChild(0)->GetSceneObject().SetActive(false);
    // The delay leaves the object in the scene for five seconds, which is why its colliders and
    // body are dealt with first.
    engine::Destroy(&self, 5.0f);
}

void Click_InstanceObject::RemoveObjectInParentStack() {
    const std::string name = GetSceneObject().Name();
    engine::Debug::Log("RemoveObjectInParentStack called for " + name);
    if (!_setParent)
        _setParent = GetComponent<O_SetParent>();
    if (!_interactiveObjects)
        _interactiveObjects = GetComponent<InteractiveObjects>();
    O_SetParent* setParent = _setParent.Get();
    const engine::Ref<InteractiveObjects> holder =
        setParent ? setParent->parent() : engine::Ref<InteractiveObjects>();
    if (holder) {
        engine::Debug::Log("Removing child from parent: " + holder->GetSceneObject().Name());
        ReleaseFromHolders(*holder, _interactiveObjects);
        if (auto root = MapRoot())
            setParent->GetTransform().SetParent(root.Get(), true);
        // Clearing the link makes a second call find no holder and end with the warning instead of
        // releasing twice.
        setParent->SetInteractiveParent({});
    } else {
        engine::Debug::LogWarning("Parent is null in " + name);
    }
    engine::Debug::Log("Object removed from parent stack for " + name);
}

void Click_InstanceObject::GetcomponentClass() {
    _interactiveObjects = GetComponent<InteractiveObjects>();
    _setParent = GetComponent<O_SetParent>();
}
