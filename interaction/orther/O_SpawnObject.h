#pragma once
// O_SpawnObject: spawns pooled items into the free points of the slot under a released item. Only
// its data and the play hook are here so far; the spawning arrives with the effect actions, and
// play only counts.

#include <string>

#include "interaction/core/OrtherAction.h"
#include "interaction/orther/O_SetParent.h"

/// Spawns pooled items into a multi-point slot.
class O_SpawnObject : public OrtherAction {
  public:
    /// Counts the plays (the spawning arrives later).
    void OnPlay() override { ++playCount_; }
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
