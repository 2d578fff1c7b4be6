#pragma once
// SetMaterialOffset: a sprite-sheet animation. Every _coldown seconds (a tween delayed call,
// unscaled time) the renderer's own material shows the next cell of a grid of columns x rows:
// along the row first, then down to the next row, and back to the first row after the last. The
// texture offset of cell (column, row) is (_offset.x * column, _offset.y * row). The first cell
// shown is the one after the start cell _index. The call dies with the component.

#include "characters/devices/IntPair.h"
#include "platform/core/Core.h"
#include "platform/media/Media.h"
#include "platform/tween/Tween.h"

/// A sprite-sheet animation on a renderer's material.
class SetMaterialOffset : public engine::Component {
  public:
    /// ChangeOffset.
    void OnFirstFrame() override;
    /// Kills the pending call.
    void OnDestroyed() override;

    /// Shows the next cell and schedules the one after.
    void ChangeOffset();
    /// Moves _index to the next cell of the grid.
    void NextIndex();

    /// The cell shown last (column, row).
    const IntPair& index() const { return _index; }
    /// The pending call (a none handle once it died).
    const engine::TweenHandle& tween() const { return _tween; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_meshRenderer", _meshRenderer);
        v("_gridSize", _gridSize);
        v("_offset", _offset);
        v("_coldown", _coldown);
        v("_index", _index);
    }
    /// Methods designers bind by name.
    template <class V>
    void VisitMethods(V& v) {
        v("ChangeOffset", &SetMaterialOffset::ChangeOffset);
        v("NextIndex", &SetMaterialOffset::NextIndex);
    }

  private:
    engine::Ref<engine::Renderer> _meshRenderer;
    IntPair _gridSize{1, 1};
    engine::Vector2 _offset{0, 0};
    float _coldown = 0.1f;
    IntPair _index;
    engine::TweenHandle _tween;
};
