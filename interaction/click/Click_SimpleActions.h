#pragma once
// The small tap actions: switches of colliders, particles and materials, players of particles,
// tweens and an editor-bound event. Each acts on its designer references only; a missing optional
// reference (renderer, sound settings) is skipped.

#include <vector>

#include "foundation/game/QuickAudio.h"
#include "interaction/core/InteractiveActionClick.h"
#include "interaction/core/MaterialCycle.h"
#include "interaction/core/ObjectAudio.h"
#include "interaction/core/TweenAnim.h"
#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/media/Media.h"
#include "platform/physics/Physics.h"

/// Plays a list of particle systems; with _canStop a second tap stops them.
class Click_PlayParticles : public InteractiveActionClick {
  public:
    /// Stops the list when _canStop and playing, else plays it.
    void OnEvent() override;
    /// The list was last played (not stopped).
    bool playing() const { return _playing; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_canStop", _canStop);
        v("particles", particles);
    }

  private:
    bool _canStop = false;
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    bool _playing = false;
};

/// Plays every tween of a list, with the object's sound once per tween.
class Click_PlayTweenAnim : public InteractiveActionClick {
  public:
    /// Plays the tweens in order.
    void OnEvent() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("tweenAnims", tweenAnims);
        v("_audio", _audio);
        v("_soundStack", _soundStack);
    }

  private:
    std::vector<engine::Ref<TweenAnim>> tweenAnims;
    bool _audio = false;
    bool _soundStack = true;
    engine::Ref<ObjectAudio> _objectAudio;
};

/// Steps a renderer through a list of materials (the first tap shows index 1).
class Click_SwitchMaterial : public InteractiveActionClick {
  public:
    /// Advances _index and applies that material.
    void OnEvent() override;
    /// The material index last applied.
    int index() const { return materials_._index; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        materials_.VisitFields(v);
    }

  private:
    MaterialCycle materials_;
};

/// Flips the enabled state of each listed collider.
class Click_ToggleCollider : public InteractiveActionClick {
  public:
    /// Flips every collider of the list.
    void OnEvent() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("colliders", colliders);
    }

  private:
    std::vector<engine::Ref<engine::Collider>> colliders;
};

/// Starts or stops one particle system, with the object's sound and a one-shot extra clip.
class Click_ToggleParicles : public InteractiveActionClick {
  public:
    /// Stops a playing system, plays a stopped one.
    void OnEvent() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_particleSystem", _particleSystem);
        v("_audio", _audio);
        v("_subclip", _subclip);
    }

  private:
    engine::Ref<engine::ParticleSystem> _particleSystem;
    bool _audio = false;
    AudioClipType _subclip = AudioClipType::None;
    engine::Ref<ObjectAudio> _objectAudio;
};

/// Invokes a designer-bound event.
class Click_EditorEvent : public InteractiveActionClick {
  public:
    /// Invokes _event.
    void OnEvent() override { _event.Invoke(); }
    /// The event, for code listeners.
    engine::Event<>& event() { return _event; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_event", _event);
    }

  private:
    engine::Event<> _event;
};
