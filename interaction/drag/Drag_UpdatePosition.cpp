/*
 * Places the held object from the ray point in the shared input state. Depth is settled first,
 * because the height limit is looked up at that final depth.
 */
#include "interaction/drag/Drag_UpdatePosition.h"

#include <cmath>

#include "interaction/input/InputState.h"

void Drag_UpdatePosition::OnEvent() {
    if (auto own = GetComponent<InteractiveObjects>())
        own->_isOnHand = false;
    InputState* state = InputState::Instance();
    const auto marker = state ? state->maxZPos() : engine::Ref<engine::Transform>();
    if (!marker) {
        engine::Debug::LogError("Drag_UpdatePosition: no map depth marker for '" +
                                GetSceneObject().Name() + "'");
        return;
    }
    const engine::Vector3 p = state->shostRayPoint;
    const float maxZ = marker->Position().z;
    // With p.z 5, _size.z 2 and _position.z 0.5 the shift is |1 - 0.5| = 0.5, so z becomes 4.5.
    float z = p.z - std::abs(_size.z / 2 - _position.z);
    if (z < maxZ - _offsetZ)
        z = maxZ - _offsetZ;
    float y = _size.y / 2 - _position.y + p.y;
    const float limit = state->NewYPos(z);
    if (y + _offsetY > limit)
        y = limit - _offsetY;
    const float x = _size.x / 2 - _position.x + p.x;
    GetTransform().SetPosition({x, y, z});
}
