/*
 * Turns queued finger events into the frame's touch list and then notifies pointer listeners. The
 * Queue methods only append; OnInput, run by the engine's input step, drops touches that ended
 * last frame, resets the rest, and applies the queue in order through Apply. Events that would
 * overwrite a phase before it had a frame of its own stay queued. Listeners run last, so they see
 * the finished touches.
 */
#include "platform/input/InputModule.h"

#include <algorithm>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Guard.h"

namespace engine {

InputModule::InputModule(Engine& engine) {
    // The step captures this, so the module must stay at the same address for as long as the step
    // can run.
    engine.Frame().Add(FrameStep::Input, FramePriority::kTouches, "InputModule",
                       [this] { OnInput(); });
}

// The pointer is into touches_ and does not survive a push_back or erase there.
Touch* InputModule::Find(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId)
            return &t;
    return nullptr;
}

Vector2 InputModule::PointerPosition() const {
    return touches_.empty() ? lastPosition_ : touches_.front().position;
}

void InputModule::QueuePress(int fingerId, Vector2 position) {
    queue_.push_back({EventKind::Press, fingerId, position});
}
void InputModule::QueueMove(int fingerId, Vector2 position) {
    queue_.push_back({EventKind::Move, fingerId, position});
}
void InputModule::QueueRelease(int fingerId) {
    queue_.push_back({EventKind::Release, fingerId, {}});
}
void InputModule::QueueCancel(int fingerId) {
    queue_.push_back({EventKind::Cancel, fingerId, {}});
}

void InputModule::SetScreenSize(int width, int height) {
    // A rejected size leaves the previous one in place.
    if (width < 1 || height < 1) {
        Debug::LogWarning("Screen.SetSize: " + std::to_string(width) + "x" +
                          std::to_string(height) + " is not a valid screen size");
        return;
    }
    screenWidth_ = width;
    screenHeight_ = height;
}

// Returns false when the event must wait for a later frame, and true when it is used up, including
// when it is dropped with a warning.
bool InputModule::Apply(const Event& e, std::vector<int>& begunNow) {
    Touch* t = Find(e.fingerId);
    const bool ended = t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
    // begunNow lists the fingers pressed during this OnInput, whose Began phase must stay visible
    // for the frame.
    const bool fresh =
        t && std::find(begunNow.begin(), begunNow.end(), e.fingerId) != begunNow.end();
    const std::string finger = std::to_string(e.fingerId);
    switch (e.kind) {
        case EventKind::Press:
            if (ended)
                return false;  // lifted earlier this frame: press again next frame
            if (t) {
                Debug::LogWarning("SimulatedInput.Press: finger " + finger + " is already down");
                return true;
            }
            touches_.push_back({e.fingerId, e.position, Vector2::Zero(), TouchPhase::Began, 1});
            begunNow.push_back(e.fingerId);
            return true;
        case EventKind::Move:
            if (ended)
                return false;
            if (!t) {
                Debug::LogWarning("SimulatedInput.Move: finger " + finger + " is not down");
                return true;
            }
            // A finger that began this frame only takes the new position: its phase stays Began
            // and its delta zero.
            if (!fresh && !(t->position == e.position)) {
                // Several moves in one frame add up: x going 10, 15, 12 gives 5 - 3 = 2.
                t->deltaPosition += e.position - t->position;
                t->phase = TouchPhase::Moved;
            }
            t->position = e.position;
            return true;
        case EventKind::Release:
        case EventKind::Cancel:
            if (fresh || ended)
                return false;  // Began (or Ended) keeps its own frame
            if (!t) {
                Debug::LogWarning((e.kind == EventKind::Release
                                       ? "SimulatedInput.Release: finger "
                                       : "SimulatedInput.Cancel: finger ") +
                                  finger + " is not down");
                return true;
            }
            t->phase = e.kind == EventKind::Release ? TouchPhase::Ended : TouchPhase::Canceled;
            return true;
    }
    return true;
}

void InputModule::OnInput() {
    // Ended touches were kept for one frame so the game could read them. They go before the queue
    // is applied, which lets the same finger be pressed again now.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended ||
                                             t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::Zero();
    }
    std::vector<Event> waiting;
    std::vector<int> deferredFingers, begunNow;
    for (const Event& e : queue_) {
        // Once one event of a finger waits, its later ones wait too, which keeps their order;
        // other fingers carry on. Press, Release, Press queued together for one finger give Began
        // in this frame, Ended in the next and Began again in the third.
        bool held = std::find(deferredFingers.begin(), deferredFingers.end(), e.fingerId) !=
                    deferredFingers.end();
        if (held || !Apply(e, begunNow)) {
            waiting.push_back(e);
            if (!held)
                deferredFingers.push_back(e.fingerId);
        }
    }
    // Replaced before the listeners run, so events they queue are added behind the waiting ones
    // and handled next frame.
    queue_ = std::move(waiting);
    // Remembered so that PointerPosition still has an answer once the list is empty.
    if (!touches_.empty())
        lastPosition_ = touches_.front().position;

    // Listeners may add or remove listeners; run the ones present now, if still present.
    std::vector<int> ids;
    // Ids are collected rather than iterators, which a listener changing the vector would
    // invalidate.
    for (const Listener& l : listeners_)
        ids.push_back(l.id);
    for (int id : ids) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(),
                               [id](const Listener& l) { return l.id == id; });
        if (it == listeners_.end())
            continue;
        // The copy keeps the function alive while it runs, even if the listener removes itself and
        // its entry is erased.
        std::function<void()> fn = it->fn;
        CallGuarded(it->owner, "PointerListener", fn);
    }
}

int InputModule::AddPointerListener(std::function<void()> listener, const Object* owner) {
    // Ids count up and are not handed out again after a removal, so an old id does not match a
    // newer listener.
    int id = nextListenerId_++;
    listeners_.push_back({id, std::move(listener), owner});
    return id;
}

void InputModule::RemovePointerListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [id](const Listener& l) { return l.id == id; }),
                     listeners_.end());
}

}  // namespace engine
