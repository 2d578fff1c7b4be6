#pragma once
// The small effect receivers: each handles one or two events for the object under a held item
// and answers no query.
//   Targeted_PlayParticles     DropPlayParticle: particles (and the object's sound) unless playing
//   Targeted_PlayTweenAnim     PlayTweenAnim: PlayTween of every listed tween, in order
//   Targeted_SetMaterial       SetMaterial: gives the renderer the material
//   Targeted_SwitchMaterial    SwitchMaterial: the next material of the list, round the list
//   Targeted_SpawnObject       SpawnObject: plays the object's O_SpawnObject
//   Targeted_ToggleObject      EnableTargetObject / DisableTargetObject: shows or hides a target
//   Targeted_OrtherAction      every event: plays or stops each reaction of its map by its flag
//   Targeted_FruitHolder       nothing (a fruit holder's piece id)
// Targeted_AddChildFormStack is a marker component with no behaviour.
// A missing designer reference skips the work (reported where the reference is required).

#include <vector>

#include "interaction/core/InteractiveActionTargeted.h"
#include "interaction/core/MaterialCycle.h"
#include "interaction/core/ObjectAudio.h"
#include "interaction/core/TweenAnim.h"
#include "interaction/orther/O_SpawnObject.h"
#include "interaction/orther/OrtherActionRun.h"
#include "platform/media/Media.h"

/// Base of the receivers that answer no query.
class Targeted_NoAnswer : public InteractiveActionTargeted {
  public:
    /// None.
    ::TargetedValue GetValue(TargetedEventType) override { return {}; }
    /// Answers nothing.
    bool CanGetValue(TargetedEventType) override { return false; }

  protected:
    /// Reports a missing field on this object.
    void Missing(const char* field) const;
};

/// Plays particles (and a sound) for the object under a held item.
class Targeted_PlayParticles : public Targeted_NoAnswer {
  public:
    /// DropPlayParticle: plays the particles and the sound, unless the particles play.
    void OnEvent(TargetedEventType type) override;
    /// Stops and clears the particles if they play.
    void StopParticle();

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_particleSystem", _particleSystem);
        v("_audio", _audio);
        v("_soundStack", _soundStack);
    }
    /// Methods designers bind by name.
    template <class V>
    void VisitMethods(V& v) {
        v("StopParticle", &Targeted_PlayParticles::StopParticle);
    }

  private:
    engine::Ref<engine::ParticleSystem> _particleSystem;
    bool _audio = false;
    bool _soundStack = true;
    engine::Ref<ObjectAudio> _objectAudio;
};

/// Plays a list of tweens.
class Targeted_PlayTweenAnim : public Targeted_NoAnswer {
  public:
    /// PlayTweenAnim: PlayTween of every listed tween, in order.
    void OnEvent(TargetedEventType type) override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("anims", anims);
    }

  private:
    std::vector<engine::Ref<TweenAnim>> anims;
};

/// Gives a renderer a material.
class Targeted_SetMaterial : public Targeted_NoAnswer {
  public:
    /// SetMaterial: _targetMesh gets _material.
    void OnEvent(TargetedEventType type) override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_material", _material);
        v("_targetMesh", _targetMesh);
    }

  private:
    engine::Ref<engine::Material> _material;
    engine::Ref<engine::MeshRenderer> _targetMesh;
};

/// Steps a renderer through a list of materials.
class Targeted_SwitchMaterial : public Targeted_NoAnswer {
  public:
    /// SwitchMaterial: the material after _index, round the list.
    void OnEvent(TargetedEventType type) override;
    /// The index of the material shown last.
    int index() const { return materials_._index; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        materials_.VisitFields(v);
    }

  private:
    MaterialCycle materials_;
};

/// Spawns objects through the object's O_SpawnObject.
class Targeted_SpawnObject : public Targeted_NoAnswer {
  public:
    /// SpawnObject: plays _spawnObject.
    void OnEvent(TargetedEventType type) override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_spawnObject", _spawnObject);
    }

  private:
    engine::Ref<O_SpawnObject> _spawnObject;
};

/// Shows or hides a target object.
class Targeted_ToggleObject : public Targeted_NoAnswer {
  public:
    /// EnableTargetObject shows the target, DisableTargetObject hides it, each only on a change.
    void OnEvent(TargetedEventType type) override;
    /// Whether the target is meant to be shown.
    bool activeStatus() const { return _activeStatus; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_activeStatus", _activeStatus);
        v("_targetObject", _targetObject);
    }

  private:
    bool _activeStatus = false;
    engine::Ref<engine::SceneObject> _targetObject;
};

/// Runs reactions on every event.
class Targeted_OrtherAction : public Targeted_NoAnswer {
  public:
    /// Every event: plays (true) or stops (false) each reaction of the map, in map order.
    void OnEvent(TargetedEventType type) override;
    /// Refills the map with every reaction of the object, to play (editor wiring).
    void GetOrtherAction() { CollectOrtherActions(*this, _ortherActionsDict, true); }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_ortherActionsDict", _ortherActionsDict);
    }

  private:
    OrtherActionMap _ortherActionsDict;
};

/// A fruit holder: it only carries its piece id.
class Targeted_FruitHolder : public Targeted_NoAnswer {
  public:
    /// Ignores every event.
    void OnEvent(TargetedEventType) override {}

    /// The id of the pieces it holds.
    int fruitPieceID = 0;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("fruitPieceID", fruitPieceID);
    }
};

/// A marker component without behaviour.
class Targeted_AddChildFormStack : public engine::Component {
  public:
    /// Saved fields (none).
    template <class V>
    void VisitFields(V&) {}
};
