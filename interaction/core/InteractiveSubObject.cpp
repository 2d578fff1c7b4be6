/*
 * Lets a part stand in for its main object by resolving that object through Main on every
 * forwarded call. If the main object is itself a part, it forwards in turn, so the lock and
 * actions that count are those at the end of the chain. Main walks the chain beforehand because a
 * loop would make these calls recurse without end.
 */
#include "interaction/core/InteractiveSubObject.h"

namespace {

// Longer main-object chains than this are treated as a loop.
constexpr int kMaxChain = 64;

}  // namespace

InteractiveObjects* InteractiveSubObject::Main() const {
    InteractiveObjects* main = _mainInteractiveObject.Get();
    if (!main) {
        engine::Debug::LogError("InteractiveSubObject: no main object on '" +
                                GetSceneObject().Name() + "'");
        return nullptr;
    }
    const InteractiveObjects* step = main;
    for (int i = 0; i < kMaxChain; ++i) {
        // Tested before the first step is followed, so a part that names itself is caught at once.
        // A loop that does not pass through this part, such as A to B to C and back to B, never
        // matches A and is ended by the kMaxChain limit instead.
        if (step == this) {
            engine::Debug::LogError("InteractiveSubObject: main object of '" +
                                    GetSceneObject().Name() + "' leads back to itself");
            return nullptr;
        }
        const auto* sub = dynamic_cast<const InteractiveSubObject*>(step);
        if (!sub)
            return main;
        step = sub->_mainInteractiveObject.Get();
        if (!step)
            return main;  // the next part reports its own missing main object
    }
    engine::Debug::LogError("InteractiveSubObject: main object of '" + GetSceneObject().Name() +
                            "' leads back to itself");
    return nullptr;
}

bool InteractiveSubObject::CanDrag() {
    InteractiveObjects* main = Main();
    return main && main->CanDrag();
}

void InteractiveSubObject::DragEvent() {
    if (InteractiveObjects* main = Main())
        main->DragEvent();
}

void InteractiveSubObject::DropEvent() {
    if (InteractiveObjects* main = Main())
        main->DropEvent();
}

void InteractiveSubObject::ClickEvent() {
    engine::Debug::Log("sub click");
    if (InteractiveObjects* main = Main())
        main->ClickEvent();
}

void InteractiveSubObject::TargetedEvent(TargetedEventType type) {
    if (InteractiveObjects* main = Main())
        main->TargetedEvent(type);
}

::TargetedValue InteractiveSubObject::TargetedValue(TargetedEventType type) {
    if (InteractiveObjects* main = Main())
        return main->TargetedValue(type);
    return {};
}

void InteractiveSubObject::CharacterDropEvent() {
    if (InteractiveObjects* main = Main())
        main->CharacterDropEvent();
}
