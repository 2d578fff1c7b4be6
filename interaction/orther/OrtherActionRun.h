#pragma once
// The run of a designer map of reactions (reaction -> play flag), shared by the drag-step and
// release dispatchers: the run order is taken once from the map's entry order, and each event
// reads every flag anew (true plays, false or absent stops). Each reaction is guarded, so a
// failing one does not keep the next from running. OrtherActionDispatcher is the dispatcher
// itself on the action base whose event runs it.

#include <vector>

#include "foundation/framework/SerializableDictionary.h"
#include "interaction/core/OrtherAction.h"
#include "platform/core/Core.h"

/// A reaction map as designers write it: reaction -> play (true) or stop (false).
using OrtherActionMap = Tessik::SerializableDictionary<engine::Ref<OrtherAction>, bool>;

/// The run order of map: its keys in entry order.
inline std::vector<engine::Ref<OrtherAction>> OrtherActionOrder(const OrtherActionMap& map) {
    std::vector<engine::Ref<OrtherAction>> order;
    order.reserve(map.dicts.size());
    for (const auto& d : map.dicts)
        order.push_back(d.Key);
    return order;
}

/// Plays or stops every reaction of order by its flag in map now.
inline void RunOrtherActions(const std::vector<engine::Ref<OrtherAction>>& order,
                             OrtherActionMap& map) {
    const std::vector<engine::Ref<OrtherAction>> run = order;
    for (const auto& ref : run) {
        OrtherAction* action = ref.Get();
        if (!action)
            continue;
        if (map.GetValueByKey(ref))
            engine::CallGuarded(action, "OnPlay", [&] { action->OnPlay(); });
        else
            engine::CallGuarded(action, "OnStop", [&] { action->OnStop(); });
    }
}

/// Fills map with every reaction on object, each with flag (editor wiring).
inline void CollectOrtherActions(const engine::Component& owner, OrtherActionMap& map, bool flag) {
    map.dicts.clear();
    for (const auto& action : owner.GetComponents<OrtherAction>())
        map.Add(action, flag);
}

/// A dispatcher of a reaction map on action base Base: it takes the run list at the first frame
/// (a reaction added to the map later never runs, while a flag changed later counts from the next
/// event) and plays or stops every reaction of it at each event of Base. Editor wiring collects
/// the object's reactions with collectedFlag.
template <class Base, bool collectedFlag>
class OrtherActionDispatcher : public Base {
  public:
    /// Takes the run list from the map.
    void OnFirstFrame() override { ortherActions = OrtherActionOrder(_ortherActionsDict); }
    /// Plays or stops every reaction of the run list by its flag.
    void OnEvent() override { RunOrtherActions(ortherActions, _ortherActionsDict); }
    /// Adds reaction with flag unless the map holds it already (editor wiring).
    void AddOrtherAction(const engine::Ref<OrtherAction>& reaction, bool flag) {
        _ortherActionsDict.Add(reaction, flag);
    }
    /// Refills the map with every reaction of the object (editor wiring).
    void GetOrtherAction() { CollectOrtherActions(*this, _ortherActionsDict, collectedFlag); }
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
