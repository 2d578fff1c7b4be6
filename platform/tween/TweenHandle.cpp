/*
 * Forwards timeline-building calls from a weak handle to the sequence behind it, and refuses
 * direct control of nested tweens. Each builder method returns the handle whether or not anything
 * was added, so a chain on an expired handle changes nothing. Results of the sequence's own calls
 * are not passed on to the caller.
 */
#include "platform/tween/TweenHandle.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/tween/detail/SequenceTween.h"

namespace engine {

namespace tween_detail {
bool MayControl(const TweenCore& core, const char* operation) {
    if (!core.Nested())
        return true;
    Debug::LogWarning(std::string("Tween.") + operation +
                      ": a tween inside a sequence is controlled by its sequence; ignored");
    return false;
}
}  // namespace tween_detail

namespace {
tween_detail::SequenceTween* AsSequence(const std::shared_ptr<tween_detail::TweenCore>& core) {
    // Gives null both for an expired handle and for a core that is not a sequence, so callers need
    // one test.
    return dynamic_cast<tween_detail::SequenceTween*>(core.get());
}
}  // namespace

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    // The locked pointer c keeps the core alive while s is in use.
    if (auto c = core_.lock(); auto* s = AsSequence(c))
        s->Append(tween.Core());
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    if (auto c = core_.lock(); auto* s = AsSequence(c))
        s->Join(tween.Core());
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float at, const TweenHandle& tween) {
    if (auto c = core_.lock(); auto* s = AsSequence(c))
        s->Insert(at, tween.Core(), "Insert");
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (auto c = core_.lock(); auto* s = AsSequence(c))
        s->AppendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    if (auto c = core_.lock(); auto* s = AsSequence(c))
        s->PrependInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> fn) {
    // The end is read at the time of the call: after 2 seconds of items and a 1 second interval,
    // the callback lands at 3.
    if (auto c = core_.lock(); auto* s = AsSequence(c))
        s->InsertCallback(s->duration, std::move(fn), "AppendCallback");
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float at, std::function<void()> fn) {
    if (auto c = core_.lock(); auto* s = AsSequence(c))
        s->InsertCallback(at, std::move(fn), "InsertCallback");
    return *this;
}

}  // namespace engine
