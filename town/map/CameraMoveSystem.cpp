#include "town/map/CameraMoveSystem.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

bool IsZero(engine::Vector2 v) {
    return v.SqrMagnitude() < 1e-10f;
}

}  // namespace

void CameraMoveSystem::OnFrame() {
    if (IsZero(autoDirection_))
        return;
    OnMove((autoDirection_.x > 0 ? 1.0f : -1.0f) * _autoSpeed * engine::Time::DeltaTime());
    // Callbacks may add callbacks; only the ones present now run this frame.
    const std::size_t count = _dragAction.size();
    for (std::size_t i = 0; i < count && i < _dragAction.size(); ++i) {
        DragAction entry = _dragAction[i];
        if (entry.owner && entry.action)
            engine::CallGuarded(entry.owner.Get(), "drag action", entry.action);
    }
    std::erase_if(_dragAction, [](const DragAction& a) { return !a.owner; });
}

void CameraMoveSystem::OnMove(float distance) {
    lastMove_ = distance;
    if (!_camera) {
        engine::Debug::LogError("CameraMoveSystem: _camera missing on '" + GetSceneObject().Name() +
                                "'");
        return;
    }
    float low = std::numeric_limits<float>::infinity();
    float high = -low;
    for (const auto& point : _railPoints) {
        if (!point)
            continue;
        low = std::min(low, point->Position().x);
        high = std::max(high, point->Position().x);
    }
    engine::Vector3 position = _camera->Position();
    position.x += distance;
    if (low <= high)
        position.x = std::clamp(position.x, low, high);
    _camera->SetPosition(position);
}

void CameraMoveSystem::AutoMove(engine::Vector2 direction) {
    autoDirection_ = direction;
}

void CameraMoveSystem::AddDragAction(const engine::Ref<engine::Component>& owner,
                                     std::function<void()> action) {
    _dragAction.push_back({owner, std::move(action)});
}
