#pragma once
// SingletonManagerBase<T>: what SingletonManager and SingletonServiceManager share: the start-up
// state, the success, failure and finish events and their listeners, the start routine run at the
// object's first frame, and the steps that log the object's name followed by " is starting...",
// " init succeed", " init failed" and " was finished". Each of the two declares its own fields.

#include <functional>
#include <stdexcept>

#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "services/framework/utilities/ManagerStatus.h"
#include "services/framework/utilities/singleton/SingletonComponent.h"

namespace Orvik::Utilities {

/// The common part of the singleton service bases; T is the final service type.
template <class T>
class SingletonManagerBase : public Singleton::SingletonComponent<T> {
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
    /// True once the start succeeded.
    bool IsInitialized() const { return initialized_; }
    /// The start-up state.
    ManagerStatus GetManagerStatus() const { return status; }

    /// Runs StartService() as a routine; subclasses change StartService, not this.
    void OnFirstFrame() final { this->StartRoutine(StartService()); }

  protected:
    /// The start routine.
    virtual engine::Routine StartService() = 0;

    /// The start step: logs, refuses a second start of a started service by throwing refusal,
    /// sets Starting.
    void BeginStart(const char* refusal) {
        engine::Debug::Log(this->GetSceneObject().Name() + " is starting...");
        if (initialized_)
            throw std::runtime_error(refusal);
        status = ManagerStatus::Starting;
        initialized_ = false;
    }
    /// Success: logs " init succeed", sets the flag, raises onInitSucceed, then finishes.
    virtual void OnInitSucceedHandler() {
        engine::Debug::Log(this->GetSceneObject().Name() + " init succeed");
        initialized_ = true;
        onInitSucceed.Invoke();
        OnInitFinishedHandler();
    }
    /// Failure: logs " init failed", raises onInitFailed, then finishes.
    virtual void OnInitFailedHandler() {
        engine::Debug::Log(this->GetSceneObject().Name() + " init failed");
        onInitFailed.Invoke();
        OnInitFinishedHandler();
    }

    ManagerStatus status = ManagerStatus::Idle;  ///< Start-up state (default Idle).
    bool initialized_ = false;                   ///< True once the start succeeded.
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
