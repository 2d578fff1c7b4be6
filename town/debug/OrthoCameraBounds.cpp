/*
 * Works out the view's edges afresh on each call from the camera's current position, size and
 * aspect, so a moved or resized camera needs no update step. Without a camera both the size and
 * the position fall back to zero.
 */
#include "town/debug/OrthoCameraBounds.h"

void OrthoCameraBounds::OnCreate() {
    cam = GetComponent<engine::Camera>();
    engine::Camera* camera = cam.Get();
    if (!camera) {
        engine::Debug::LogError("OrthoCameraBounds: '" + GetSceneObject().Name() +
                                "' has no camera");
        return;
    }
    if (!camera->Orthographic())
        engine::Debug::LogWarning("OrthoCameraBounds: Camera này không phải Orthographic!");
}

float OrthoCameraBounds::Height() const {
    const engine::Camera* camera = cam.Get();
    return camera ? 2.0f * camera->OrthographicSize() : 0.0f;
}

float OrthoCameraBounds::Width() const {
    const engine::Camera* camera = cam.Get();
    // With orthographic size 5 and aspect 2 the height is 10 and the width 20; a camera at x 3
    // then sees from -7 to 13.
    return camera ? Height() * camera->Aspect() : 0.0f;
}

engine::Vector3 OrthoCameraBounds::CameraPosition() const {
    const engine::Camera* camera = cam.Get();
    return camera ? camera->GetTransform().Position() : engine::Vector3::Zero();
}

float OrthoCameraBounds::MinX() const {
    return CameraPosition().x - Width() / 2;
}
float OrthoCameraBounds::MaxX() const {
    return CameraPosition().x + Width() / 2;
}
float OrthoCameraBounds::MinY() const {
    return CameraPosition().y - Height() / 2;
}
float OrthoCameraBounds::MaxY() const {
    return CameraPosition().y + Height() / 2;
}
