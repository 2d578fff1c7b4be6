#pragma once
// O_SpawnObject: spawns pooled items into the free points of the multi-point slot under a
// released item. The pool under _key is made from _template (_count copies, no parent) the first
// time it is missing. Play asks the target for its next free point and its free-point count and
// takes min(free points, _activeCount) items from the pool. With _setParentTemplate each item is
// seated by its own placement into the target's next free point: for that moment the item is the
// interaction state's held record, which is put back afterwards, so the release actions that run
// after this one still act on the released item. With _setParentTemplate and a full target
// nothing spawns. _disableAfterSpawn deactivates the reaction's own object afterwards.

#include <string>

#include "interaction/core/OrtherAction.h"
#include "interaction/orther/O_SetParent.h"

/// Spawns pooled items into a multi-point slot.
class O_SpawnObject : public OrtherAction {
  public:
    /// Spawns into the target under the released item.
    void OnPlay() override;
    /// Nothing.
    void OnStop() override {}
    /// How many times play ran.
    int playCount() const { return playCount_; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_setParentTemplate", _setParentTemplate);
        v("_disableAfterSpawn", _disableAfterSpawn);
        v("_key", _key);
        v("_template", _template);
        v("_activeCount", _activeCount);
        v("_count", _count);
    }

  private:
    bool _setParentTemplate = false;
    bool _disableAfterSpawn = false;
    std::string _key;
    engine::Ref<O_SetParent> _template;
    int _activeCount = 0;
    int _count = 0;
    int playCount_ = 0;
};
