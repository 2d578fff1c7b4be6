/*
 * Spawns copies into one bounded list per template, and lets a second action choose the template
 * by stepping through a row of objects. The two share the spawner's public index:
 * Click_SwitchObject reads it before a step and writes it back afterwards, and the next spawn uses
 * it.
 */
#include "interaction/click/Click_SpawnFromList.h"

#include <string>

#include "platform/data/Data.h"

void Click_SpawnFromList::GenerateLists() {
    // Called at each tap; lists that already exist are kept, since they hold the copies spawned so
    // far.
    if (!_listOfObject.empty()) {
        engine::Debug::LogWarning("List of objects already generated. Skipping generation.");
        return;
    }
    if (_maxListCount <= 0) {
        engine::Debug::LogError("Max list count must be greater than zero.");
        return;
    }
    _listOfObject.resize(static_cast<std::size_t>(_maxListCount));
}

void Click_SpawnFromList::OnEvent() {
    GenerateLists();
    if (_objectsSpawn.empty())
        return;
    if (index < 0 || index >= static_cast<int>(_objectsSpawn.size())) {
        engine::Debug::LogError("Index out of bounds for the object list.");
        return;
    }
    // The number of lists is set apart from the number of templates: with 4 lists and 6 templates,
    // index 5 passes the check above and stops here. An index of 0 also stops here when no lists
    // could be made.
    if (index >= static_cast<int>(_listOfObject.size())) {
        engine::Debug::LogError("Index out of bounds for the list of objects.");
        engine::Debug::LogError("No list found for index " + std::to_string(index) +
                                ". Cannot spawn object.");
        return;
    }
    auto& list = _listOfObject[static_cast<std::size_t>(index)];
    // Destroyed copies go first, so they do not count towards _maxCount and Rotate can use the
    // front entry without a null check.
    std::erase_if(list, [](const engine::Ref<engine::SceneObject>& c) { return !c; });
    if (static_cast<int>(list.size()) >= _maxCount) {
        engine::Debug::LogWarning("List at index " + std::to_string(index) +
                                  " is full. Cannot spawn more objects.");
        // A single copy stays where it is, and with _maxCount 0 this test keeps Rotate from an
        // empty list.
        if (list.size() > 1)
            Rotate(list);
        return;
    }
    const engine::Ref<engine::SceneObject>& templ = _objectsSpawn[static_cast<std::size_t>(index)];
    if (!templ) {
        engine::Debug::LogError("Object at index " + std::to_string(index) + " is null.");
        return;
    }
    if (!_spawnPoint) {
        engine::Debug::LogError("Click_SpawnFromList: _spawnPoint missing on '" +
                                GetSceneObject().Name() + "'");
        return;
    }
    engine::SceneObject* copy = engine::Instantiate(
        *templ, _spawnPoint.Get(), _spawnPoint->Position(), _spawnPoint->Rotation());
    if (!copy)
        return;
    copy->SetActive(true);
    list.emplace_back(copy);
}

void Click_SpawnFromList::Rotate(std::vector<engine::Ref<engine::SceneObject>>& list) {
    // Held by value because the erase below invalidates the front element. A list A, B, C becomes
    // B, C, A.
    engine::Ref<engine::SceneObject> oldest = list.front();
    list.erase(list.begin());
    list.push_back(oldest);
    if (_spawnPoint)
        oldest->GetTransform().SetPositionAndRotation(_spawnPoint->Position(),
                                                      _spawnPoint->Rotation());
    engine::Debug::Log("Start and end positions reversed.");
}

void Click_SwitchObject::OnEvent() {
    if (_objects.empty())
        return;
    // The index may have changed outside this object since its last tap, so the object on show
    // need not be _index; hiding them all leaves no second one visible.
    if (Click_SpawnFromList* spawner = _spawnFromList.Get()) {
        for (const auto& object : _objects)
            if (object)
                object->SetActive(false);
        _index = spawner->index;
    }
    // Next wins when both direction flags are set.
    if (_isNext) {
        Move(1);
        if (_audio) {
            if (!_objectAudio)
                _objectAudio = GetComponent<ObjectAudio>();
            if (ObjectAudio* audio = _objectAudio.Get())
                audio->Play();
        }
    } else if (_isPrevious) {
        Move(-1);
    } else {
        engine::Debug::LogWarning("Neither Next nor Previous is set to true.");
        return;
    }
    if (Click_SpawnFromList* spawner = _spawnFromList.Get())
        spawner->index = _index;
}

void Click_SwitchObject::Move(int step) {
    // OnEvent has already turned away an empty list, so count is not zero in the remainders below.
    const int count = static_cast<int>(_objects.size());
    // A designer or spawner index outside the list is taken at its wrapped place.
    _index = (_index % count + count) % count;
    if (const auto& current = _objects[static_cast<std::size_t>(_index)])
        current->SetActive(false);
    // Adding count keeps the sum from going negative: with 4 objects, stepping back from 0 gives
    // (0 - 1 + 4) % 4 = 3.
    _index = (_index + step + count) % count;
    if (const auto& next = _objects[static_cast<std::size_t>(_index)])
        next->SetActive(true);
}
