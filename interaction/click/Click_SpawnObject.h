#pragma once
// Click_SpawnObject: a fixed pool of _spawnCount copies of _template, made hidden under
// _transform at the first frame. A tap takes the first copy that is not active in the scene, or,
// when all are out, the one out longest; it is queued as the newest, hears the character-drop
// event, is shown and moved to _transform's position.

#include <deque>
#include <vector>

#include "interaction/core/InteractiveActionClick.h"
#include "platform/core/Core.h"

/// A pool of copies handed out at a point.
class Click_SpawnObject : public InteractiveActionClick {
  public:
    /// Makes the hidden pool.
    void OnFirstFrame() override;
    /// Hands out an idle copy, or the one out longest.
    void OnEvent() override;
    /// The pool, in creation order.
    const std::vector<engine::Ref<engine::SceneObject>>& spawnList() const { return _spawnList; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_template", _template);
        v("_spawnCount", _spawnCount);
        v("_transform", _transform);
    }

  private:
    engine::Ref<engine::SceneObject> _template;
    int _spawnCount = 0;
    engine::Ref<engine::Transform> _transform;
    std::vector<engine::Ref<engine::SceneObject>> _spawnList;
    std::deque<engine::Ref<engine::SceneObject>> _queue;
};
