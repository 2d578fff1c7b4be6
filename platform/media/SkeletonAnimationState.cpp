/*
 * Plays animation entries on numbered tracks by moving their times forward and raising events at
 * the crossings. An entry is built from the skeleton data, becomes a track's current entry or
 * joins its queue, and is carried on by Advance, which hands the track to the next queued entry
 * once its start time is reached. Listeners run in the middle of these steps and may change the
 * same tracks, so the code holds entries by shared pointer and looks tracks up again by index
 * after a callback.
 */
#include "platform/media/SkeletonAnimationState.h"

#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Guard.h"
#include "platform/media/SkeletonData.h"

namespace engine {

int TrackEvent::Add(Listener listener) {
    listeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
}

void TrackEvent::Remove(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void TrackEvent::Raise(TrackEntry& entry, const Object* context, const char* name) const {
    // A copy: listeners may add or remove listeners while they run.
    const auto listeners = listeners_;
    for (const auto& item : listeners) {
        const auto& listener = item.second;  // a plain reference: lambdas may not capture bindings
        if (listener)
            CallGuarded(context, name, [&] { listener(entry); });
    }
}

bool SkeletonAnimationState::CheckTrack(int trackIndex, const char* operation) const {
    if (trackIndex >= 0 && trackIndex <= kMaxTrack)
        return true;
    Debug::LogError(std::string(operation) + ": track " + std::to_string(trackIndex) +
                    " is out of range 0.." + std::to_string(kMaxTrack) + " (" +
                    DescribeForLog(owner_) + ")");
    return false;
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::MakeEntry(int trackIndex,
                                                              const std::string& name, bool loop,
                                                              const char* operation) const {
    if (!CheckTrack(trackIndex, operation))
        return nullptr;
    const SkeletonData* data = data_.Get();
    const SkeletonAnimationInfo* info = data ? data->FindAnimation(name) : nullptr;
    if (!info) {
        Debug::LogError(std::string(operation) + ": animation \"" + name + "\" not found (" +
                        DescribeForLog(owner_) + ")");
        return nullptr;
    }
    // The duration is copied into the entry, so timing and queueing later read only the entry and
    // do not search the skeleton data again.
    auto entry = std::make_shared<TrackEntry>();
    entry->animationName = name;
    entry->trackIndex = trackIndex;
    entry->loop = loop;
    entry->duration = info->duration;
    return entry;
}

// The member pointer picks the entry's own event, raised ahead of the state's matching one. The
// entry is a plain reference, so callers keep a shared pointer to it while listeners run.
void SkeletonAnimationState::Fire(TrackEvent TrackEntry::*event, TrackEvent& stateEvent,
                                  TrackEntry& entry, const char* name) {
    (entry.*event).Raise(entry, owner_, name);
    stateEvent.Raise(entry, owner_, name);
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::SetAnimation(int trackIndex,
                                                                 const std::string& animationName,
                                                                 bool loop) {
    auto entry = MakeEntry(trackIndex, animationName, loop, "SetAnimation");
    if (!entry)
        return nullptr;
    if (static_cast<int>(tracks_.size()) <= trackIndex)
        tracks_.resize(trackIndex + 1);
    std::shared_ptr<TrackEntry> old = std::move(tracks_[trackIndex].current);
    // The new entry is in place, with an empty queue, before any listener runs, so an End listener
    // asking for the current entry already gets the new one.
    tracks_[trackIndex] = Track{entry, {}, false};
    if (old)
        Fire(&TrackEntry::End, End, *old, "End");
    Fire(&TrackEntry::Start, Start, *entry, "Start");
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::AddAnimation(int trackIndex,
                                                                 const std::string& animationName,
                                                                 bool loop, float delay) {
    auto entry = MakeEntry(trackIndex, animationName, loop, "AddAnimation");
    if (!entry)
        return nullptr;
    // A NaN or infinite delay counts as 0, which means directly after the previous entry's first
    // play.
    if (!std::isfinite(delay))
        delay = 0;
    if (static_cast<int>(tracks_.size()) <= trackIndex)
        tracks_.resize(trackIndex + 1);
    Track& track = tracks_[trackIndex];
    if (!track.current) {
        // With nothing to follow, a negative delay has no meaning and becomes 0, which starts the
        // entry at once; a positive one parks it as waiting.
        entry->delay = std::max(delay, 0.0f);
        track.current = entry;
        track.waiting = entry->delay > 0;
        if (!track.waiting)
            Fire(&TrackEntry::Start, Start, *entry, "Start");
        return entry;
    }
    const TrackEntry& last = track.queue.empty() ? *track.current : *track.queue.back();
    // The result is a point on the previous entry's track time. If that entry lasts 2 seconds, a
    // delay of 0.3 gives 0.3, a delay of -0.5 gives 1.5, and -3 is held at 0.
    entry->delay = delay > 0 ? delay : std::max(last.duration + delay, 0.0f);
    track.queue.push_back(entry);
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || trackIndex >= static_cast<int>(tracks_.size()))
        return nullptr;
    const Track& track = tracks_[trackIndex];
    return track.waiting ? nullptr : track.current;
}

void SkeletonAnimationState::ClearTrack(int trackIndex) {
    if (trackIndex < 0 || trackIndex >= static_cast<int>(tracks_.size()))
        return;
    std::shared_ptr<TrackEntry> old = std::move(tracks_[trackIndex].current);
    // Read before the reset wipes it. An entry still waiting has not fired Start, so it is dropped
    // without an End.
    const bool started = !tracks_[trackIndex].waiting;
    tracks_[trackIndex] = Track{};
    if (old && started)
        Fire(&TrackEntry::End, End, *old, "End");
}

void SkeletonAnimationState::ClearTracks() {
    // The size is read again on each pass because an End listener may add tracks.
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i)
        ClearTrack(i);
}

void SkeletonAnimationState::Advance(float deltaTime) {
    // A NaN added to a track time would stay there for good, so such a step is skipped whole.
    if (!std::isfinite(deltaTime))
        return;
    // Tracks may be added by callbacks during the pass; they start advancing next update.
    const int count = static_cast<int>(tracks_.size());
    // The track list grows but does not shrink, so indexes below the count stay valid whatever
    // callbacks do.
    for (int i = 0; i < count; ++i)
        UpdateTrack(i, deltaTime * timeScale_);
}

void SkeletonAnimationState::UpdateTrack(int trackIndex, float deltaTime) {
    // This copy keeps the entry alive if a listener replaces or clears it during the update.
    std::shared_ptr<TrackEntry> entry = tracks_[trackIndex].current;
    if (!entry)
        return;
    if (tracks_[trackIndex].waiting) {
        // The countdown ignores the entry's own time scale, and overshoot is not carried over: a
        // delay of 0.1 with a step of 0.25 starts the entry at track time 0, and it first moves in
        // the next update.
        entry->delay -= deltaTime;
        if (entry->delay > 0)
            return;
        tracks_[trackIndex].waiting = false;
        Fire(&TrackEntry::Start, Start, *entry, "Start");
        return;
    }
    const float before = entry->trackTime;
    entry->trackTime += deltaTime * entry->timeScale;
    const float now = entry->trackTime;
    const float d = entry->duration;
    bool completed = false;
    // A zero-length entry completes once, when its time first rises above 0; taking it first also
    // keeps the division below away from zero. A looping entry completes when the whole number of
    // plays goes up: with duration 2, going from 1.9 to 2.1 raises it from 0 to 1. Others complete
    // only in the update that crosses the duration.
    if (d <= 0)
        completed = before <= 0 && now > 0;
    else if (entry->loop)
        completed = std::floor(now / d) > std::floor(before / d);
    else
        completed = before < d && now >= d;
    if (completed)
        Fire(&TrackEntry::Complete, Complete, *entry, "Complete");

    // A callback may have replaced the entry: only the entry still current moves on.
    Track& track = tracks_[trackIndex];
    if (track.current != entry || track.queue.empty())
        return;
    std::shared_ptr<TrackEntry> next = track.queue.front();
    if (entry->trackTime < next->delay)
        return;
    track.queue.erase(track.queue.begin());
    // The overshoot passes to the next entry so that timing does not drift: with a delay of 1.5
    // and a track time of 1.6, it begins at 0.1.
    next->trackTime = entry->trackTime - next->delay;
    track.current = next;
    Fire(&TrackEntry::End, End, *entry, "End");
    // An End listener may already have put something else on the track, in which case the queued
    // entry gets no Start.
    if (tracks_[trackIndex].current == next)
        Fire(&TrackEntry::Start, Start, *next, "Start");
}

}  // namespace engine
