/*
 * Projects a world object's position through the main camera and moves a UI element there, once
 * all three references are found.
 */
#include "town/debug/TestConvertWorldPosToScreenPos.h"

#include "platform/input/InputSystem.h"

void TestConvertWorldPosToScreenPos::Test() {
    engine::Camera* camera = engine::Camera::Main().Get();
    engine::Transform* world = _3dObj.Get();
    engine::Transform* image = _img.Get();
    if (!camera || !world || !image) {
        engine::Debug::LogWarning("TestConvertWorldPosToScreenPos: '" + GetSceneObject().Name() +
                                  "' needs _3dObj, _img and a main camera");
        return;
    }
    engine::Vector3 screen = camera->WorldToScreenPoint(world->Position());
    // Only x and y place the element; the projected depth is dropped for 0.
    image->SetPosition(engine::Vector3(screen.x, screen.y, 0));
}
