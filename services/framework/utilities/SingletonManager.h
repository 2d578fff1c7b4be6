#pragma once
// SingletonManager<T>: a singleton service base without the start event (nothing in the game
// derives from it). As SingletonServiceManager without onInitStart: the start routine logs
// " is starting..." after the object's name, refuses a second start of a started service
// ("Cant start manager multiple times." with a period), sets Starting and ends.

#include <functional>
#include <stdexcept>

#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "services/framework/utilities/ManagerStatus.h"
#include "services/framework/utilities/singleton/SingletonComponent.h"

namespace Orvik::Utilities {

/// Singleton service base without a start event; T derives from SingletonManager<T>.
template <class T>
class SingletonManager : public Singleton::SingletonComponent<T> {
  public:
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
    /// True once the start succeeded (the readable property; subclasses set it).
    bool isInitialized() const { return isInitialized_; }
    /// True once the start succeeded.
    bool IsInitialized() const { return isInitialized_; }
    /// The start-up state.
    ManagerStatus GetManagerStatus() const { return status; }

    /// Saved fields (designers bind listeners to the events in the scene).
    template <class V>
    void VisitFields(V& v) {
        Singleton::SingletonComponent<T>::VisitFields(v);
        v("status", status);
        v("onInitSucceed", onInitSucceed);
        v("onInitFailed", onInitFailed);
        v("onInitFinished", onInitFinished);
    }

    /// Runs StartService() as a routine; subclasses change StartService, not this.
    void OnFirstFrame() final { this->StartRoutine(StartService()); }

  protected:
    /// Sets the initialised flag (subclasses only).
    void SetInitialized(bool value) { isInitialized_ = value; }

    /// The start routine: runs the start step at its first step and ends.
    virtual engine::Routine StartService() {
        engine::Debug::Log(this->GetSceneObject().Name() + " is starting...");
        if (isInitialized_)
            throw std::runtime_error("Cant start manager multiple times.");
        status = ManagerStatus::Starting;
        isInitialized_ = false;
        co_return;
    }
    /// Failure: logs " init failed", raises onInitFailed, then finishes.
    virtual void OnInitFailedHandler() {
        engine::Debug::Log(this->GetSceneObject().Name() + " init failed");
        onInitFailed.Invoke();
        OnInitFinishedHandler();
    }
    /// Success: logs " init succeed", sets the flag, raises onInitSucceed, then finishes.
    virtual void OnInitSucceedHandler() {
        engine::Debug::Log(this->GetSceneObject().Name() + " init succeed");
        isInitialized_ = true;
        onInitSucceed.Invoke();
        OnInitFinishedHandler();
    }

    ManagerStatus status = ManagerStatus::Idle;  ///< Start-up state (default Idle).
    engine::Event<> onInitSucceed;               ///< Raised on success, before finishing.
    engine::Event<> onInitFailed;                ///< Raised on failure, before finishing.
    engine::Event<> onInitFinished;              ///< Raised last, with status Finished.

  private:
    void OnInitFinishedHandler() {
        engine::Debug::Log(this->GetSceneObject().Name() + " was finished");
        status = ManagerStatus::Finished;
        onInitFinished.Invoke();
    }

    bool isInitialized_ = false;
};

}  // namespace Orvik::Utilities
