#pragma once
// The small effect actions of a release:
//   Drop_Particles      stops every listed particle system; an empty list warns
//                       "No particles assigned for Drop_Particles action. " followed by the
//                       object's name
//   Drop_StopTweenAnim  StopTween of every listed tween, in order
//   Drop_SpawnObject    plays its O_SpawnObject over a listed, unlocked target
//   Drop_EditorEvent    invokes its designer event over a listed, unlocked target, or on every
//                       release when _autoCall is set
// Missing list entries are skipped.

#include <vector>

#include "interaction/core/InteractiveActionDrop.h"
#include "interaction/core/TweenAnim.h"
#include "interaction/orther/O_SpawnObject.h"
#include "platform/data/Data.h"
#include "platform/media/Media.h"

/// Stops a list of particle systems.
class Drop_Particles : public InteractiveActionDrop {
  public:
    /// The release: stops every listed system.
    void OnEvent() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("particles", particles);
    }

  private:
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
};

/// Stops a list of tweens.
class Drop_StopTweenAnim : public InteractiveActionDrop {
  public:
    /// The release: StopTween of every listed tween, in order.
    void OnEvent() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("anims", anims);
    }

  private:
    std::vector<engine::Ref<TweenAnim>> anims;
};

/// Spawns pooled items into the listed target under the released object.
class Drop_SpawnObject : public InteractiveActionDrop {
  public:
    /// The release: plays _spawnObject over a listed, unlocked target.
    void OnEvent() override;
    /// Editor wiring: _spawnObject becomes this object's O_SpawnObject.
    void GetComp() { _spawnObject = GetComponent<O_SpawnObject>(); }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_spawnObject", _spawnObject);
        v("_objectIDs", _objectIDs);
    }
    /// Methods called by name.
    template <class V>
    void VisitMethods(V& v) {
        v("GetComp", &Drop_SpawnObject::GetComp);
    }

  private:
    engine::Ref<O_SpawnObject> _spawnObject;
    std::vector<int> _objectIDs;
};

/// Invokes a designer event on release.
class Drop_EditorEvent : public InteractiveActionDrop {
  public:
    /// The release: invokes _event over a listed, unlocked target or with _autoCall.
    void OnEvent() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_autoCall", _autoCall);
        v("_objectIDs", _objectIDs);
        v("_event", _event);
    }

  private:
    bool _autoCall = false;
    std::vector<int> _objectIDs;
    engine::Event<> _event{"_event"};
};
