#pragma once
// Piece piles: pieces dropped on a target gather in one LastPieceDestroy group under it. The
// group remembers its first piece as the restore target; when the last piece is taken out, the
// restore target's recovery starts (when it can be restored) and the group object is destroyed at
// the end of the frame. Drag_RemoveLastPieceDestroy takes a dragged piece out of its group; it
// stands before the drag actions that move the piece to the map root, so the piece has left the
// group's tree before the group goes.

#include <vector>

#include "interaction/core/InteractiveActionDrag.h"
#include "interaction/core/InteractiveObjects.h"
#include "platform/core/Core.h"

/// A group of pieces lying on one target.
class LastPieceDestroy : public engine::Component {
  public:
    /// Lists piece (once) and parents it under the group, keeping its world position.
    void AddChild(const engine::Ref<InteractiveObjects>& piece);
    /// Takes piece out; the last one out restores the restore target and ends the group.
    void RemoveChild(const engine::Ref<InteractiveObjects>& piece);
    /// Remembers the piece restored when the group empties and tells every listed piece.
    void SetTargetRestore(const engine::Ref<InteractiveObjects>& piece);
    /// Destroys every piece, restores the restore target and ends the group.
    void DeleteAll();
    /// The restore target's objectID.
    int GetIDPieces() const { return _iDPieces; }
    /// The pieces, in joining order.
    const std::vector<engine::Ref<InteractiveObjects>>& pieces() const { return _lastPieceList; }
    /// The piece restored when the group empties.
    const engine::Ref<InteractiveObjects>& targetRestore() const { return _targetRestore; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_lastPieceList", _lastPieceList);
        v("_targetRestore", _targetRestore);
        v("_iDPieces", _iDPieces);
    }

  private:
    /// Starts the restore target's recovery when it has one.
    void RestoreTarget();

    std::vector<engine::Ref<InteractiveObjects>> _lastPieceList;
    engine::Ref<InteractiveObjects> _targetRestore;
    int _iDPieces = 0;
};

/// Takes the dragged piece out of its group.
class Drag_RemoveLastPieceDestroy : public InteractiveActionDrag {
  public:
    /// Removes the piece from the group on it or its ancestors.
    void OnEvent() override;

    /// Saved fields (none).
    template <class V>
    void VisitFields(V&) {}
};
