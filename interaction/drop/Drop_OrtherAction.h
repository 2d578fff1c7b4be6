#pragma once
// Drop_OrtherAction: the release dispatcher of an object's reactions. At each release every
// reaction of its map, in the map's order, is played (flag true) or stopped (flag false). The run
// list is taken at the first frame: a reaction added to the map later never runs, while a flag
// changed later counts from the next release.

#include <vector>

#include "interaction/core/InteractiveActionDrop.h"
#include "interaction/orther/OrtherActionRun.h"

/// Plays or stops reactions at each release.
class Drop_OrtherAction : public InteractiveActionDrop {
  public:
    /// Takes the run list from the map.
    void OnFirstFrame() override { ortherActions = OrtherActionOrder(_ortherActionsDict); }
    /// Plays or stops every reaction of the run list by its flag.
    void OnEvent() override { RunOrtherActions(ortherActions, _ortherActionsDict); }
    /// Adds reaction with flag unless the map holds it already (editor wiring).
    void AddOrtherAction(const engine::Ref<OrtherAction>& reaction, bool flag) {
        _ortherActionsDict.Add(reaction, flag);
    }
    /// Refills the map with every reaction of the object, to stop (editor wiring).
    void GetOrtherAction() { CollectOrtherActions(*this, _ortherActionsDict, false); }
    /// The designer map.
    OrtherActionMap& ortherActionsDict() { return _ortherActionsDict; }

    /// The run order (filled at the first frame).
    std::vector<engine::Ref<OrtherAction>> ortherActions;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_ortherActionsDict", _ortherActionsDict);
    }

  private:
    OrtherActionMap _ortherActionsDict;
};
