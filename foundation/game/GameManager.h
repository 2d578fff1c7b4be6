#pragma once
// GameManager: the main scene's singleton that loads the player record at start-up, saves it when
// the application pauses and quits, and logs play-time checkpoints on a designer-set schedule.
//
// Before each pause and quit save it raises the before-save hook, so components that keep part of
// the record in their own state (the open building map, the building play-time tracker) write it
// into the record first:
//
//   token_ = GameManager::AddBeforeSaveListener(this, [this] { WriteIntoRecord(); });
//
// The listener lives as long as the token (or until its owner object is destroyed); listeners
// run newest first, each guarded, so one that throws does not stop the save.

#include <functional>
#include <string>
#include <vector>

#include "foundation/framework/Singleton.h"
#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/events/EventBus.h"

/// The designer-set play-time checkpoint schedule and its run-time state.
class PlayTimeTracking {
  public:
    /// Editor-set: total play time (seconds) of each checkpoint, increasing.
    std::vector<float> times;
    /// Editor-set: the analytics checkpoint id of each entry of times (same index).
    std::vector<int> checkPoint;
    /// Run-time: the length of the interval now scheduled, seconds (0 when the run starts).
    float callTime = 0;
    /// Run-time: the game time of this run up to which its play time is in the record, seconds.
    float timeFlag = 0;

    /// True while the record's step has a checkpoint left in times.
    bool CanLog() const;
    /// Sets callTime to the step's time minus the recorded play time and returns it.
    float InvokeTime();
    /// Logs the step's checkpoint; on success adds callTime to the record and to timeFlag and
    /// advances the step. Returns whether the analytics facade sent it.
    bool LogTracking();

    /// Saved fields (the run-time state is not saved).
    template <class V>
    void VisitFields(V& v) {
        v("times", times);
        v("checkPoint", checkPoint);
    }
};

/// The game shell's manager.
class GameManager : public Tessik::Singleton<GameManager> {
  public:
    /// Editor-set developer switch: opens every lock, adds 20000 gold at every start, skips
    /// advertisements.
    bool testMode = false;

    /// Adds a before-save listener under owner's identity; it runs before every pause and quit
    /// save until the token dies or owner (an engine object) is destroyed. One per owner.
    template <class O>
    static engine::SubscriptionToken AddBeforeSaveListener(const O* owner,
                                                           std::function<void()> fn) {
        return engine::EventBus<BeforeSave>::Subscribe(owner,
                                                       [fn = std::move(fn)](const BeforeSave&) {
                                                           if (fn)
                                                               fn();
                                                       });
    }
    /// Ends owner's before-save listener, if any.
    template <class O>
    static void RemoveBeforeSaveListener(const O* owner) {
        engine::EventBus<BeforeSave>::Unsubscribe(owner);
    }
    /// Runs every before-save listener now (the pause and quit saves call it first).
    static void RaiseBeforeSave();

    /// Loads and checks the record (daily check, after-load event, test gold); the checkpoint
    /// schedule starts once, in the creation step, not here.
    void LoadUserData();
    /// Schedules the next play-time checkpoint, if any is left.
    void CheckTracking();
    /// Called when the scheduled delay ends: logs the checkpoint, then schedules the next.
    void LogTracking();
    /// Logs str, then writes the whole record under "UserData" and into "UserData.json", with the
    /// preference store's file; false when the record was not stored (nor the store's file tried).
    bool SaveUserData(const std::string& str);

    /// Creation step: registration, the loading at launch, then the checkpoint schedule.
    void OnCreate() override;
    /// First frame: the frame-rate target becomes 61.
    void OnFirstFrame() override;
    /// Going to the background: the before-save hook, the uncounted play time, "Pause Save".
    void OnPause(bool paused) override;
    /// Quitting: the before-save hook, the uncounted play time, "Quit Save".
    void OnQuit() override;

    /// The checkpoint schedule (tests and tools read it).
    PlayTimeTracking& TimeTracking() { return _timeTracking; }
    /// The after-load event (invoked once per run, after the daily check).
    engine::Event<>& AfterLoadDataEvent() { return _afterLoadDataEvent; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        Tessik::Singleton<GameManager>::VisitFields(v);
        v("testMode", testMode);
        v("_afterLoadDataEvent", _afterLoadDataEvent);
        v("_timeTracking", _timeTracking);
    }
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("LogTracking", &GameManager::LogTracking);
        v("CheckTracking", &GameManager::CheckTracking);
        v("LoadUserData", &GameManager::LoadUserData);
    }

  private:
    /// The record kind of the before-save hook on the event bus.
    struct BeforeSave {};

    /// Adds the run's play time not yet counted by a checkpoint and moves timeFlag to now.
    void AddUncountedPlayTime();

    engine::Event<> _afterLoadDataEvent;
    PlayTimeTracking _timeTracking;
};

/// An empty component of the main scene.
class GamePlayManager : public engine::Component {
  public:
    void OnFirstFrame() override {}
    void OnFrame() override {}
    template <class V>
    void VisitFields(V&) {}
};
