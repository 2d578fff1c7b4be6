/*
 * Advances the index with wrap-around and puts that material on the renderer.
 */
#include "interaction/core/MaterialCycle.h"

void MaterialCycle::Next() {
    if (!_renderer || _materials.empty())
        return;
    const int count = static_cast<int>(_materials.size());
    // With 3 materials, 2 becomes 0, and -5 gives -1, then 2.
    _index = ((_index + 1) % count + count) % count;
    _renderer->SetMaterial(_materials[static_cast<std::size_t>(_index)]);
}
