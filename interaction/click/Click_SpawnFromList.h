#pragma once
// Click_SpawnFromList: a tap spawns the selected template (index, chosen with Click_SwitchObject)
// at _spawnPoint, as its child, into that template's own list of at most _maxCount copies. The
// _maxListCount lists are made at the first tap. A full list rotates instead: its oldest live copy
// goes back to the spawn point and becomes the newest; copies destroyed meanwhile are dropped
// first. Bad indexes are reported and spawn nothing.
//
// Click_SwitchObject: a tap shows the next (or previous) object of a list and hides the current
// one; with a spawner it shows the spawner's selection's neighbour and writes the new index back.

#include <vector>

#include "interaction/core/InteractiveActionClick.h"
#include "interaction/core/ObjectAudio.h"
#include "platform/core/Core.h"

/// Spawns the selected template into a bounded list.
class Click_SpawnFromList : public InteractiveActionClick {
  public:
    /// Makes the lists on first use, then spawns or rotates in the list of index.
    void OnEvent() override;
    /// The copies of each template index, oldest first.
    const std::vector<std::vector<engine::Ref<engine::SceneObject>>>& listOfObject() const {
        return _listOfObject;
    }

    /// The selected template (read and written by Click_SwitchObject).
    int index = 0;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("index", index);
        v("_objectsSpawn", _objectsSpawn);
        v("_maxListCount", _maxListCount);
        v("_spawnPoint", _spawnPoint);
        v("_maxCount", _maxCount);
    }

  private:
    void GenerateLists();
    /// Moves the oldest copy of list to the spawn point and to the end of the list.
    void Rotate(std::vector<engine::Ref<engine::SceneObject>>& list);

    std::vector<engine::Ref<engine::SceneObject>> _objectsSpawn;
    std::vector<std::vector<engine::Ref<engine::SceneObject>>> _listOfObject;
    int _maxListCount = 4;
    engine::Ref<engine::Transform> _spawnPoint;
    int _maxCount = 5;
};

/// Shows one object of a list at a time, stepping at each tap.
class Click_SwitchObject : public InteractiveActionClick {
  public:
    /// Steps to the next or previous object.
    void OnEvent() override;
    /// The object shown.
    int index() const { return _index; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_objects", _objects);
        v("_spawnFromList", _spawnFromList);
        v("_isNext", _isNext);
        v("_isPrevious", _isPrevious);
        v("_audio", _audio);
        v("_index", _index);
    }

  private:
    /// Hides the current object, moves _index by step, shows the new one.
    void Move(int step);

    std::vector<engine::Ref<engine::SceneObject>> _objects;
    engine::Ref<Click_SpawnFromList> _spawnFromList;
    bool _isNext = true;
    bool _isPrevious = false;
    bool _audio = false;
    engine::Ref<ObjectAudio> _objectAudio;
    int _index = 0;
};
