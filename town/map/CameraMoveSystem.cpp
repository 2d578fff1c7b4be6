/*
 * Turns a signed step into a camera position by asking CameraPath for the matching point of the
 * rail. OnFrame sends the edge scroll's step through the same OnMove that callers use directly,
 * then runs the drag callbacks, so they see the camera where it has just been put. A missing
 * camera or rail is logged and the camera is not moved.
 */
#include "town/map/CameraMoveSystem.h"

#include <string>

void CameraMoveSystem::OnFirstFrame() {
    started_ = true;
    _currentLine = _defaultLine;
}

void CameraMoveSystem::OnFrame() {
    if (!_autoMove)
        return;
    OnMove(_dirV);
    // Callbacks may add callbacks; only the ones present now run this frame.
    const std::size_t count = _dragAction.size();
    for (std::size_t i = 0; i < count && i < _dragAction.size(); ++i) {
        // The copy keeps the function alive while it runs: a callback that adds another can make
        // _dragAction reallocate.
        DragAction entry = _dragAction[i];
        if (entry.owner && entry.action)
            engine::CallGuarded(entry.owner.Get(), "drag action", entry.action);
    }
    std::erase_if(_dragAction, [](const DragAction& a) { return !a.owner; });
}

void CameraMoveSystem::OnMove(float value) {
    lastMove_ = value;
    if (!_camera) {
        engine::Debug::LogError("CameraMoveSystem: _camera missing on '" + GetSceneObject().Name() +
                                "'");
        return;
    }
    // A move before the first frame (a touch in the opening frame) uses the designer's rail.
    CameraPath* line = started_ ? _currentLine.Get() : _defaultLine.Get();
    if (!line) {
        engine::Debug::LogError("CameraMoveSystem: _defaultLine missing on '" +
                                GetSceneObject().Name() + "'");
        return;
    }
    _camera->SetPosition(line->NewPosition(*_camera, _dragSpeed * value));
}

void CameraMoveSystem::AutoMove(engine::Vector2 direction) {
    autoDirection_ = direction;
    // A length under 0.00001 counts as zero. A vertical direction such as (0, 1) still starts the
    // scroll with step 0, so the drag callbacks run while the camera gets no sideways step.
    if (direction.SqrMagnitude() < 1e-10f) {
        _autoMove = false;
        return;
    }
    _autoMove = true;
    _dirV = direction.x * _defaultMoveDistance;
}

void CameraMoveSystem::AddDragAction(const engine::Ref<engine::Component>& owner,
                                     std::function<void()> action) {
    _dragAction.push_back({owner, std::move(action)});
}
