/*
 * Keeps the members of a pile and ends the pile when its list runs empty. Pieces enter through
 * AddChild and leave through RemoveChild or DeleteAll, which restore the target before destroying
 * the group. SetTargetRestore informs only pieces already listed; one added later learns the
 * target when RemoveChild takes it out.
 */
#include "interaction/consume/LastPieceDestroy.h"

#include <algorithm>
#include <string>

#include "interaction/consume/O_SetStackLastPieceDestroy.h"
#include "interaction/drop/Drop_DestroyObject.h"

namespace {

void TellRestoreTarget(const engine::Ref<InteractiveObjects>& piece,
                       const engine::Ref<InteractiveObjects>& restore) {
    if (!piece)
        return;
    if (auto stack = piece->GetComponent<O_SetStackLastPieceDestroy>())
        stack->_objectRestore = restore;
}

}  // namespace

void LastPieceDestroy::AddChild(const engine::Ref<InteractiveObjects>& piece) {
    // RemoveChild erases a single entry, so a piece listed twice would keep the group alive after
    // it was taken out.
    if (!piece ||
        std::find(_lastPieceList.begin(), _lastPieceList.end(), piece) != _lastPieceList.end())
        return;
    _lastPieceList.push_back(piece);
    piece->GetTransform().SetParent(&GetTransform(), true);
}

void LastPieceDestroy::SetTargetRestore(const engine::Ref<InteractiveObjects>& piece) {
    _targetRestore = piece;
    // A null piece clears the target and sets the ID to 0.
    _iDPieces = piece ? piece->objectID() : 0;
    for (const auto& listed : _lastPieceList)
        TellRestoreTarget(listed, piece);
}

void LastPieceDestroy::RemoveChild(const engine::Ref<InteractiveObjects>& piece) {
    if (!piece)
        return;
    engine::Debug::Log("Remove Child: " + piece->GetSceneObject().Name());
    const auto it = std::find(_lastPieceList.begin(), _lastPieceList.end(), piece);
    // A piece that is not listed cannot end the group, even if the list is already empty.
    if (it == _lastPieceList.end())
        return;
    _lastPieceList.erase(it);
    TellRestoreTarget(piece, _targetRestore);
    // Pieces destroyed meanwhile do not keep the group alive.
    std::erase_if(_lastPieceList, [](const engine::Ref<InteractiveObjects>& p) { return !p; });
    // For example, with A and B listed and B destroyed elsewhere, removing A erases A, purges B
    // and ends the group.
    if (!_lastPieceList.empty())
        return;
    RestoreTarget();
    engine::Destroy(&GetSceneObject());
}

void LastPieceDestroy::DeleteAll() {
    for (const auto& piece : _lastPieceList)
        if (piece)
            engine::Destroy(&piece->GetSceneObject());
    _lastPieceList.clear();
    RestoreTarget();
    engine::Destroy(&GetSceneObject());
}

void LastPieceDestroy::RestoreTarget() {
    // No target, or one without Drop_DestroyObject, means no recovery; the callers destroy the
    // group regardless.
    if (!_targetRestore)
        return;
    if (auto restore = _targetRestore->GetComponent<Drop_DestroyObject>())
        restore->RestoreProcessing();
}

void Drag_RemoveLastPieceDestroy::OnEvent() {
    auto group = GetComponentInParent<LastPieceDestroy>();
    if (!group) {
        engine::Debug::Log("run Drag_UpdatePosition");
        return;
    }
    engine::Debug::Log("Remove LastPieceDestroy");
    // The reference is empty when the object is not interactive, and RemoveChild ignores that.
    group->RemoveChild(GetComponent<InteractiveObjects>());
}
