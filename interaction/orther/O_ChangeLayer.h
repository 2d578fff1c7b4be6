#pragma once
// O_ChangeLayer: moves every mesh and skinned mesh renderer below the object (inactive ones too)
// to _targetLayer once per play, remembering each renderer object's layer, and puts every
// remembered object that still exists back once per stop. A second play before a stop does
// nothing, so the remembered layers stay the original ones.

#include <map>

#include "interaction/core/OrtherAction.h"
#include "platform/core/Core.h"

/// Moves an object's renderers to another layer while carried.
class O_ChangeLayer : public OrtherAction {
  public:
    /// Records the renderer objects' layers and sets _targetLayer.
    void OnPlay() override;
    /// Restores the recorded layers and forgets them.
    void OnStop() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_targetLayer", _targetLayer);
    }

  private:
    int _targetLayer = 0;
    std::map<engine::Ref<engine::SceneObject>, int> _oldLayer;
    bool _playing = false;
};
