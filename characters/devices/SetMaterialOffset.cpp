/*
 * Each ChangeOffset advances the cell, applies its offset and schedules itself again, so one call
 * starts the whole animation.
 */
#include "characters/devices/SetMaterialOffset.h"

void SetMaterialOffset::OnFirstFrame() {
    ChangeOffset();
}

void SetMaterialOffset::OnDestroyed() {
    _tween.Kill();
}

// On a 4 x 2 grid, (3, 0) goes to (0, 1) and (3, 1) back to (0, 0).
void SetMaterialOffset::NextIndex() {
    if (_index.x < _gridSize.x - 1) {
        ++_index.x;
    } else {
        _index.x = 0;
        ++_index.y;
    }
    if (_index.y > _gridSize.y - 1)
        _index.y = 0;
}

void SetMaterialOffset::ChangeOffset() {
    // Without this, an extra call would start a second chain.
    _tween.Kill();
    NextIndex();
    if (engine::Renderer* renderer = _meshRenderer.Get()) {
        if (auto material = renderer->GetMaterial())
            material->SetMainTextureOffset({_offset.x * static_cast<float>(_index.x),
                                            _offset.y * static_cast<float>(_index.y)});
    }
    _tween = engine::Tween::DelayedCall(*this, _coldown, [this] { ChangeOffset(); });
}
