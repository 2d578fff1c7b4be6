#pragma once
// The run of a designer map of reactions (reaction -> play flag), shared by the drag-step and
// release dispatchers: the run order is taken once from the map's entry order, and each event
// reads every flag anew (true plays, false or absent stops). Each reaction is guarded, so a
// failing one does not keep the next from running.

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
