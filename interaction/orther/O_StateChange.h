#pragma once
// O_StateChange and O_StateChange2: reactions that show one of two state objects.
//
// O_StateChange: ActiveState(true) shows state 1, ActiveState(false) state 2 (and disables
// _coll1); _coll2 is enabled exactly while state 1 shows. Showing state 1 leaves _coll1 as it
// is, so once state 2 has been shown _coll1 stays disabled. Play: state 1 over a listed
// mannequin; over a listed target, state 1 and then state 2 when the target's slot holds a child;
// over anything else state 2. Stop: back to state 1 unless it already shows.
//
// O_StateChange2: play shows state 1; stop shows state 2 over a listed target, state 1 elsewhere.
// Unset state objects and colliders are skipped.

#include <vector>

#include "interaction/core/OrtherAction.h"
#include "platform/core/Core.h"
#include "platform/physics/Physics.h"

/// Two states with optional colliders, chosen by what lies under the released item.
class O_StateChange : public OrtherAction {
  public:
    /// Chooses the state by the target under the item.
    void OnPlay() override;
    /// Back to state 1.
    void OnStop() override;
    /// Shows state 1 (true) or state 2 (false).
    void ActiveState(bool state1);

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_state1", _state1);
        v("_state2", _state2);
        v("_coll1", _coll1);
        v("_coll2", _coll2);
        v("_objectIDs", _objectIDs);
        v("_reverse", _reverse);
    }

  private:
    engine::Ref<engine::SceneObject> _state1;
    engine::Ref<engine::SceneObject> _state2;
    engine::Ref<engine::Collider> _coll1;
    engine::Ref<engine::Collider> _coll2;
    std::vector<int> _objectIDs;
    bool _reverse = false;
};

/// Two states: state 1 while played, state 2 when stopped over a listed target.
class O_StateChange2 : public OrtherAction {
  public:
    /// Shows state 1.
    void OnPlay() override { ActiveState(true); }
    /// State 2 over a listed target, else state 1.
    void OnStop() override;
    /// Shows state 1 (true) or state 2 (false).
    void ActiveState(bool state1);

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_state1", _state1);
        v("_state2", _state2);
        v("_objectIDs", _objectIDs);
    }

  private:
    engine::Ref<engine::SceneObject> _state1;
    engine::Ref<engine::SceneObject> _state2;
    std::vector<int> _objectIDs;
};
