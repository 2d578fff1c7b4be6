#pragma once
// SkeletonAnimationState: the tracks of a 2D skeleton player. Each track plays one entry at a time
// and may hold a queue of entries to play after it.
//
//   SetAnimation(track, name, loop)        replaces the track's entry now (End of the old one,
//                                          queued entries dropped), Start of the new one
//   AddAnimation(track, name, loop, delay) queues after the last entry: delay > 0 starts it delay
//                                          seconds after that entry started; delay <= 0 starts it
//                                          when that entry completes one play, plus delay
//   Complete fires each time an entry finishes one play (every loop for looping entries; once
//   for the others, which then hold their last pose until replaced or cleared).
// Callbacks (Start, Complete, End) run guarded; they may set or add animations on any track.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/media/SkeletonData.h"

namespace engine {

class Object;
struct TrackEntry;

/// Listeners of one kind of track event.
class TrackEvent {
  public:
    /// A listener, called with the entry the event is about.
    using Listener = std::function<void(TrackEntry&)>;
    /// Adds a listener; returns its id for Remove.
    int Add(Listener listener);
    /// Removes a listener by id (unknown ids are ignored).
    void Remove(int id);
    /// Calls every listener in order, guarded (context names the player in error lines).
    void Raise(TrackEntry& entry, const Object* context, const char* name) const;
    /// True when no listener is attached.
    bool Empty() const { return listeners_.empty(); }

  private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

/// One animation playing (or queued) on a track.
struct TrackEntry {
    std::string animationName;  ///< The animation's name.
    int trackIndex = 0;         ///< Its track.
    bool loop = false;          ///< Whether it repeats.
    float duration = 0;         ///< Seconds per play.
    float trackTime = 0;        ///< Seconds since it started (keeps growing while looping).
    float timeScale = 1;        ///< Speed multiplier of this entry.
    float delay = 0;            ///< Queued: previous entry's track time at which it starts.
    TrackEvent Start;           ///< Fired when the entry begins.
    TrackEvent Complete;        ///< Fired each time a play completes.
    TrackEvent End;             ///< Fired when the entry is replaced or cleared.

    /// True once a non-looping entry played through.
    bool IsComplete() const { return !loop && trackTime >= duration; }
};

/// The tracks of a 2D skeleton player.
class SkeletonAnimationState {
  public:
    /// The highest track index accepted.
    static constexpr int kMaxTrack = 31;

    /// Creates a state for a player; owner names it in log lines and guards (not owned).
    explicit SkeletonAnimationState(const Object* owner) : owner_(owner) {}

    /// Plays name on track now; null (and an error line) for an unknown name or a bad track.
    std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, const std::string& animationName,
                                             bool loop);
    /// Queues name on track (see above); on an empty track it starts after delay seconds.
    std::shared_ptr<TrackEntry> AddAnimation(int trackIndex, const std::string& animationName,
                                             bool loop, float delay = 0);
    /// The entry playing on a track, or null.
    std::shared_ptr<TrackEntry> GetCurrent(int trackIndex) const;
    /// Ends a track's entry (End fires) and drops its queue.
    void ClearTrack(int trackIndex);
    /// Clears every track.
    void ClearTracks();
    /// Advances every track by deltaTime x TimeScale seconds.
    void Advance(float deltaTime);

    /// Speed multiplier of every track (default 1).
    float TimeScale() const { return timeScale_; }
    /// Sets the speed multiplier of every track.
    void SetTimeScale(float timeScale) { timeScale_ = timeScale; }
    /// The skeleton whose animations are played (set by the player; may be null).
    void SetData(Ref<SkeletonData> data) { data_ = std::move(data); }

    /// Fired for every entry of every track, after the entry's own listeners.
    TrackEvent Start;
    /// Fired for every entry each time a play completes, after its own listeners.
    TrackEvent Complete;
    /// Fired for every entry replaced or cleared, after its own listeners.
    TrackEvent End;

  private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
        bool waiting = false;  // current has a start delay not yet passed
    };
    std::shared_ptr<TrackEntry> MakeEntry(int trackIndex, const std::string& name, bool loop,
                                          const char* operation) const;
    bool CheckTrack(int trackIndex, const char* operation) const;
    void Fire(TrackEvent TrackEntry::*event, TrackEvent& stateEvent, TrackEntry& entry,
              const char* name);
    void UpdateTrack(int trackIndex, float deltaTime);

    const Object* owner_;
    Ref<SkeletonData> data_;
    std::vector<Track> tracks_;
    float timeScale_ = 1;
};

}  // namespace engine
