/*
 * Resolves a widget name to a screen point and plays touch events there against the running
 * engine. The name-based gestures go through ScreenCenterOf and Find, then pass plain points to
 * TapAt and DragAt, which are built from Press, Move and Release. Each of those three queues one
 * event and steps one frame before the next event is queued.
 */
#include "platform/ui/UiTestDriver.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/input/Input.h"
#include "platform/ui/UiTransform.h"
#include "platform/ui/UiTransformUtility.h"

namespace engine {

Ref<SceneObject> UiTestDriver::Find(std::string_view nameOrPath) {
    std::size_t slash = nameOrPath.find('/');
    SceneObject* found = nullptr;
    if (slash == std::string_view::npos) {
        found = FindObjectByName(nameOrPath).Get();
    } else {
        std::string_view first = nameOrPath.substr(0, slash), rest = nameOrPath.substr(slash + 1);
        // Returning true keeps the visit going. Several objects may share the first name, so the
        // search moves on until one of them has an active object at the rest of the path:
        // "Canvas/Bar/PlayButton" looks for "Bar/PlayButton" under each "Canvas".
        VisitAllObjects(false, [&](const SceneObject& o) {
            if (o.Name() != first)
                return true;
            Transform* t = o.GetTransform().Find(rest).Get();
            if (t && t->GetSceneObject().ActiveInHierarchy())
                found = &t->GetSceneObject();
            return found == nullptr;
        });
    }
    if (!found)
        Debug::LogError("UiTestDriver: no active widget '" + std::string(nameOrPath) + "'");
    return Ref<SceneObject>(found);
}

std::optional<Vector2> UiTestDriver::ScreenCenterOf(std::string_view nameOrPath) {
    SceneObject* object = Find(nameOrPath).Get();
    if (!object)
        return std::nullopt;
    auto* rect = dynamic_cast<UiTransform*>(&object->GetTransform());
    if (!rect) {
        Debug::LogError("UiTestDriver: '" + std::string(nameOrPath) + "' is not a UI element");
        return std::nullopt;
    }
    return UiTransformUtility::ScreenCenter(*rect);
}

bool UiTestDriver::Tap(std::string_view nameOrPath, int fingerId) {
    std::optional<Vector2> centre = ScreenCenterOf(nameOrPath);
    if (!centre)
        return false;
    TapAt(*centre, fingerId);
    return true;
}

bool UiTestDriver::Drag(std::string_view nameOrPath, Vector2 screenDelta, int moves, int fingerId) {
    std::optional<Vector2> centre = ScreenCenterOf(nameOrPath);
    if (!centre)
        return false;
    // The centre is measured once, before the press, so a widget that follows the finger does not
    // bend the path.
    DragAt(*centre, *centre + screenDelta, moves, fingerId);
    return true;
}

bool UiTestDriver::Swipe(std::string_view nameOrPath, Vector2 screenDelta, int fingerId) {
    return Drag(nameOrPath, screenDelta, 2, fingerId);
}

void UiTestDriver::TapAt(Vector2 screenPoint, int fingerId) {
    Press(screenPoint, fingerId);
    Release(fingerId);
}

void UiTestDriver::DragAt(Vector2 from, Vector2 to, int moves, int fingerId) {
    // With zero moves the loop would not run and the finger would lift without reaching the end
    // point.
    if (moves < 1)
        moves = 1;
    Press(from, fingerId);
    // Starts at 1 because the press already covers the start point. Five moves give fractions 0.2,
    // 0.4, 0.6, 0.8 and 1, so the last one lands on the end point.
    for (int i = 1; i <= moves; ++i)
        Move(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)), fingerId);
    Release(fingerId);
}

void UiTestDriver::Press(Vector2 screenPoint, int fingerId) {
    SimulatedInput::Press(fingerId, screenPoint);
    Step();
}

void UiTestDriver::Move(Vector2 screenPoint, int fingerId) {
    SimulatedInput::Move(fingerId, screenPoint);
    Step();
}

void UiTestDriver::Release(int fingerId) {
    SimulatedInput::Release(fingerId);
    Step();
}

void UiTestDriver::Step(int frames) {
    Engine::Current().StepFrames(frames, kFrameSeconds);
}

}  // namespace engine
