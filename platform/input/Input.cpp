/*
 * Answers touch and mouse queries from the current engine's InputModule and passes simulated
 * finger events to its queue. The mouse is derived from the first touch in the list, its buttons
 * being read from that touch's phase.
 */
#include "platform/input/Input.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/input/InputModule.h"

namespace engine {

namespace {
InputModule& Module() {
    return Engine::Current().GetModule<InputModule>();
}

// The pointer refers into the module's list, so use it at once and do not keep it. When the first
// finger leaves the list, the next one takes its place here.
const Touch* First() {
    const auto& touches = Module().Touches();
    return touches.empty() ? nullptr : &touches.front();
}
}  // namespace

int Input::TouchCount() {
    return static_cast<int>(Module().Touches().size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = Module().Touches();
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Debug::LogWarning("Input.GetTouch: index " + std::to_string(index) +
                          " is out of range (touch count " + std::to_string(touches.size()) + ")");
        return Touch{};
    }
    return touches[index];
}

Vector3 Input::MousePosition() {
    return Vector3(Module().PointerPosition());
}

bool Input::GetMouseButton(int button) {
    const Touch* t = First();
    // In the frame the finger ends this already reads false while GetMouseButtonUp reads true; in
    // the frame it begins, this and GetMouseButtonDown are both true.
    return button == 0 && t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}

bool Input::GetMouseButtonDown(int button) {
    const Touch* t = First();
    return button == 0 && t && t->phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button) {
    const Touch* t = First();
    return button == 0 && t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}

void SimulatedInput::Press(int fingerId, Vector2 position) {
    Module().QueuePress(fingerId, position);
}
void SimulatedInput::Move(int fingerId, Vector2 position) {
    Module().QueueMove(fingerId, position);
}
void SimulatedInput::Release(int fingerId) {
    Module().QueueRelease(fingerId);
}
void SimulatedInput::Cancel(int fingerId) {
    Module().QueueCancel(fingerId);
}

}  // namespace engine
