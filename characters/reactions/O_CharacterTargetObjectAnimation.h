#pragma once
// O_CharacterTargetObjectAnimation: the reaction of a held character that reaches up ("HandUp"
// on, a cross-fade to "HandUp") while a listed, unlocked object lies under it. Away from the
// listed objects it logs "handdown" and lowers the arms when it had reached up, and resets the
// character's face at every such step. Nothing happens while the character stands in
// "Idle_Trolley" or "Idle_Basket".

#include <string>
#include <vector>

#include "characters/character/Targeted_Character.h"
#include "interaction/core/InteractiveObjects.h"
#include "interaction/core/OrtherAction.h"
#include "platform/media/Media.h"

/// A held character reaches up to a listed object.
class O_CharacterTargetObjectAnimation : public OrtherAction {
  public:
    /// One step over (or away from) the listed objects.
    void OnPlay() override;
    /// Lowers the arms when they are up.
    void OnStop() override;

    /// The object reached for, or none.
    const engine::Ref<InteractiveObjects>& target() const { return _target; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_objectIDs", _objectIDs);
        v("_anim", _anim);
        v("_character", _character);
        v("_animName", _animName);
    }

  private:
    std::vector<int> _objectIDs;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<Targeted_Character> _character;
    std::vector<std::string> _animName{"HandUpLeft", "HandUpRight"};
    engine::Ref<InteractiveObjects> _target;
};
