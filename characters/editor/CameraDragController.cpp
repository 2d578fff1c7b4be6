/*
 * Turns pointer input into camera movement along x, frame by frame. A press stores the pointer
 * position; later frames apply the difference from it and hand the new x to the editor system,
 * which picks the nearest slot. On release the camera tweens to the current slot, so drag and
 * tween write the same x and one has to stop before the other starts.
 */
#include "characters/editor/CameraDragController.h"

#include <algorithm>

#include "characters/editor/CustomSystem.h"
#include "foundation/game/UIManager.h"
#include "platform/input/InputSystem.h"
#include "town/tutorial/TutotialManager.h"

namespace {

// Without a UIManager the panel counts as closed.
bool CustomPanelOpen() {
    const UIManager* ui = UIManager::Instance();
    return ui && ui->UIActive(UIType::CharacterCustomPanel);
}

}  // namespace

engine::Transform& CameraDragController::CameraTransform() {
    if (engine::Camera* camera = targetCamera.Get())
        return camera->GetTransform();
    return GetTransform();
}

void CameraDragController::OnFirstFrame() {
    _minX = 0;
    _maxX = 15;
    engine::Transform& camera = CameraTransform();
    engine::Vector3 position = camera.Position();
    position.x = _minX;
    camera.SetPosition(position);
}

void CameraDragController::OnFrame() {
    if (const TutotialManager* tutorial = TutotialManager::Instance();
        tutorial && tutorial->tutShowing())
        return;
    const engine::Vector3 pointer = engine::Input::MousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        isDragging = true;
        lastMousePosition = pointer;
        move_.Kill();  // the finger holds the camera again
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        isDragging = false;
        if (CustomSystem* system = _system.Get())
            MoveTarget(system->targetModel());
    }
    if (!isDragging || CustomPanelOpen())
        return;
    const float dx = pointer.x - lastMousePosition.x;
    if (dx == 0)
        return;
    engine::Transform& camera = CameraTransform();
    engine::Vector3 position = camera.Position();
    // With dragSpeed 0.01, a pointer move of 100 pixels to the right takes the camera from x 5 to
    // 4.
    position.x = std::clamp(position.x - dx * dragSpeed, _minX, _maxX);
    camera.SetPosition(position);
    lastMousePosition = pointer;
    if (CustomSystem* system = _system.Get())
        system->TargetCharacter(position.x);
    engine::Debug::Log("abc");
}

void CameraDragController::MoveTarget(engine::Transform* target) {
    if (!target)
        return;
    if (CustomPanelOpen())
        return;
    // Two tweens running at once would both write the camera's x.
    move_.Kill();
    move_ = engine::Tween::MoveX(*this, CameraTransform(), target->Position().x, 0.25f);
}
