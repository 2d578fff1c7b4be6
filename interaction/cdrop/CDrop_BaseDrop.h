#pragma once
// CDrop_BaseDrop and CDrop_Character: the character-drop actions that run when a hand or a holder
// lets an item (or a character) go. The object leaves its slot, gets its colliders and its rest
// pose back, goes under the map's root at scale one and falls from where it is under physics.
// The character's form also stands the character up. The references are filled at edit time and
// required; a missing one is reported with object and field and its step is skipped.

#include "characters/character/Targeted_Character.h"
#include "interaction/core/InteractiveActionCharacterDrop.h"
#include "interaction/core/OrtherAction.h"
#include "interaction/tween/ObjectRotate.h"
#include "platform/physics/Physics.h"

/// An item let go by a hand or a holder.
class CDrop_BaseDrop : public InteractiveActionCharacterDrop {
  public:
    /// Logs "Character Drop <name>" and lets the item go.
    void OnEvent() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_rb", _rb);
        v("_toggleColl", _toggleColl);
        v("_updateTrs", _updateTrs);
        v("_setParent", _setParent);
    }

  protected:
    /// The common release: body, colliders, rotation (the rest pose at once, or played), slot,
    /// map root and scale.
    void LetGo(bool playDefault);
    /// Reports a missing field on this object.
    void Missing(const char* field) const;

  private:
    engine::Ref<engine::RigidBody> _rb;
    engine::Ref<OrtherAction> _toggleColl;
    engine::Ref<ObjectRotate> _updateTrs;
    engine::Ref<OrtherAction> _setParent;
};

/// A character let go by a holder: as an item, then it stands.
class CDrop_Character : public CDrop_BaseDrop {
  public:
    /// Lets the character go and sets its main posture to Stand.
    void OnEvent() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        CDrop_BaseDrop::VisitFields(v);
        v("_character", _character);
    }

  private:
    engine::Ref<Targeted_Character> _character;
};
