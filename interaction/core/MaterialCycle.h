#pragma once
// MaterialCycle: a renderer stepped through a list of materials, the saved fields of the actions
// that switch an object's look in turn.

#include <vector>

#include "platform/core/Core.h"
#include "platform/media/Media.h"

/// A renderer, its materials and the index shown last.
struct MaterialCycle {
    engine::Ref<engine::MeshRenderer> _renderer;
    std::vector<engine::Ref<engine::Material>> _materials;
    int _index = 0;

    /// Shows the material after _index, round the list (an index outside the list starts over
    /// from its wrapped place); nothing without a renderer or materials.
    void Next();

    /// Saved fields, visited by the owning action as its own.
    template <class V>
    void VisitFields(V& v) {
        v("_renderer", _renderer);
        v("_materials", _materials);
        v("_index", _index);
    }
};
