#pragma once
// Click_InstanceObject: a tap spawns a copy of _template at _spawnPosition (under the map root),
// or, once _maxSpawnCount + 1 copies exist, moves the oldest copy back there and makes it the
// newest. Copies destroyed meanwhile are dropped from the list first, so a dead copy never blocks
// the spawner. Then the tapped object either falls apart (_isDestroyOnClick: colliders off, body
// kinematic, first child hidden, destroyed 5 s later) or, with _isDisiableSelf, leaves its
// holder pile, leaves a copy of the particle effect at the spawn point and hides itself.

#include <vector>

#include "interaction/core/InteractiveActionClick.h"
#include "interaction/core/InteractiveObjects.h"
#include "interaction/orther/O_SetParent.h"
#include "platform/core/Core.h"
#include "platform/media/Media.h"

/// Spawns copies of a template at a point (a parcel that opens, a dispenser).
class Click_InstanceObject : public InteractiveActionClick {
  public:
    /// Spawns or recycles, then removes or hides the tapped object.
    void OnEvent() override;
    /// Takes this object off the holder pile that holds it, to the map root.
    void RemoveObjectInParentStack();
    /// Editor wiring: fills _interactiveObjects and _setParent from this object.
    void GetcomponentClass();
    /// The live copies, oldest first.
    const std::vector<engine::Ref<engine::SceneObject>>& spawnedObjects() const {
        return _spawnedObjects;
    }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_template", _template);
        v("_spawnPosition", _spawnPosition);
        v("_maxSpawnCount", _maxSpawnCount);
        v("_isDestroyOnClick", _isDestroyOnClick);
        v("_isDisiableSelf", _isDisiableSelf);
        v("_particleSystem", _particleSystem);
        v("_offset", _offset);
        v("_isRandomOffset", _isRandomOffset);
        v("_interactiveObjects", _interactiveObjects);
        v("_setParent", _setParent);
    }

  private:
    /// _offset plus, with _isRandomOffset, a jitter of up to 0.01 per axis.
    engine::Vector3 Offset() const;
    void Spawn();
    void Recycle();
    /// The falling-apart end of a tap.
    void BreakApart();

    engine::Ref<engine::SceneObject> _template;
    engine::Ref<engine::Transform> _spawnPosition;
    int _maxSpawnCount = 1;
    bool _isDestroyOnClick = false;
    bool _isDisiableSelf = true;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Vector3 _offset{0, 0, 0};
    bool _isRandomOffset = false;
    std::vector<engine::Ref<engine::SceneObject>> _spawnedObjects;
    engine::Ref<InteractiveObjects> _interactiveObjects;
    engine::Ref<O_SetParent> _setParent;
    int _currentSpawnCount = 0;
};
