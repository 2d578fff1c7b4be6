#pragma once
// SingletonServiceManager<T>: the start-up lifecycle of a singleton framework service.
//
// The engine runs StartService() as a routine at the object's first frame. The base routine runs
// the start step (OnInitStartHandler) and ends; a subclass's routine first awaits the base routine
// (`co_await SingletonServiceManager<T>::StartService();`), then does its own start-up work, and
// finally calls exactly one of OnInitSucceedHandler or OnInitFailedHandler. Each step logs the
// object's name followed by " is starting...", " init succeed", " init failed", " was finished".
// Listeners of onInitSucceed / onInitFailed still see Starting; those of onInitFinished see
// Finished. A service that succeeded refuses a second start: the start step throws
// "Cant start manager multiple times", which ends the start routine (and the subclass's routine
// awaiting it) with nothing else changed; one that failed may be started again.

#include <functional>
#include <stdexcept>

#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "services/framework/utilities/ManagerStatus.h"
#include "services/framework/utilities/singleton/SingletonComponent.h"

namespace Orvik::Utilities {

/// Singleton service base; T derives from SingletonServiceManager<T>.
template <class T>
class SingletonServiceManager : public Singleton::SingletonComponent<T> {
  public:
    /// Adds a listener to onInitStart.
    void AddOnInitStartListener(std::function<void()> action) {
        onInitStart.AddListener(this, action);
    }
    /// Adds a listener to onInitSucceed.
    void AddOnInitSucceedListener(std::function<void()> action) {
        onInitSucceed.AddListener(this, action);
    }
    /// Adds a listener to onInitFailed.
    void AddOnInitFailedListener(std::function<void()> action) {
        onInitFailed.AddListener(this, action);
    }
    /// Adds a listener to onInitFinished.
    void AddOnInitFinishedListener(std::function<void()> action) {
        onInitFinished.AddListener(this, action);
    }
    /// True once the start succeeded.
    bool IsInitialized() const { return isInitialized; }
    /// The start-up state.
    ManagerStatus GetManagerStatus() const { return status; }

    /// Saved fields (designers bind listeners to the events in the scene).
    template <class V>
    void VisitFields(V& v) {
        Singleton::SingletonComponent<T>::VisitFields(v);
        v("status", status);
        v("isInitialized", isInitialized);
        v("onInitStart", onInitStart);
        v("onInitSucceed", onInitSucceed);
        v("onInitFailed", onInitFailed);
        v("onInitFinished", onInitFinished);
    }

    /// Runs StartService() as a routine; subclasses change StartService, not this.
    void OnFirstFrame() final { this->StartRoutine(StartService()); }

  protected:
    /// The start routine: runs the start step at its first step and ends.
    virtual engine::Routine StartService() {
        OnInitStartHandler();
        co_return;
    }
    /// Start step: logs, refuses a second start of a started service, sets Starting.
    virtual void OnInitStartHandler() {
        engine::Debug::Log(this->GetSceneObject().Name() + " is starting...");
        if (isInitialized)
            throw std::runtime_error("Cant start manager multiple times");
        status = ManagerStatus::Starting;
        isInitialized = false;
        onInitStart.Invoke();
    }
    /// Success: logs, sets the flag, raises onInitSucceed, then finishes.
    virtual void OnInitSucceedHandler() {
        engine::Debug::Log(this->GetSceneObject().Name() + " init succeed");
        isInitialized = true;
        onInitSucceed.Invoke();
        OnInitFinishedHandler();
    }
    /// Failure: logs, raises onInitFailed, then finishes.
    virtual void OnInitFailedHandler() {
        engine::Debug::Log(this->GetSceneObject().Name() + " init failed");
        onInitFailed.Invoke();
        OnInitFinishedHandler();
    }

    ManagerStatus status = ManagerStatus::Idle;  ///< Start-up state (default Idle).
    bool isInitialized = false;                  ///< True once the start succeeded.
    engine::Event<> onInitStart;                 ///< Raised by the start step.
    engine::Event<> onInitSucceed;               ///< Raised on success, before finishing.
    engine::Event<> onInitFailed;                ///< Raised on failure, before finishing.
    engine::Event<> onInitFinished;              ///< Raised last, with status Finished.

  private:
    void OnInitFinishedHandler() {
        engine::Debug::Log(this->GetSceneObject().Name() + " was finished");
        status = ManagerStatus::Finished;
        onInitFinished.Invoke();
    }
};

}  // namespace Orvik::Utilities
