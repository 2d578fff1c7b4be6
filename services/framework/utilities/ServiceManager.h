#pragma once
// ServiceManager: the start-up lifecycle of a framework service that is not a singleton (the ad
// back-ends: several live side by side). As SingletonServiceManager, without the start event:
// the start routine logs " is starting..." after the object's name, refuses a second start of a
// started service ("Cant start manager multiple times"), sets Starting and ends; the subclass then
// reports once through OnInitSucceedHandler or OnInitFailedHandler.

#include <functional>

#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "services/framework/utilities/ManagerStatus.h"

namespace Orvik::Utilities {

/// Non-singleton service base.
class ServiceManager : public engine::Component {
  public:
    /// Adds a listener to onInitSucceed.
    void AddOnInitSucceedListener(std::function<void()> action);
    /// Adds a listener to onInitFailed.
    void AddOnInitFailedListener(std::function<void()> action);
    /// Adds a listener to onInitFinished.
    void AddOnInitFinishedListener(std::function<void()> action);
    /// True once the start succeeded.
    bool IsInitialized() const { return isInitialized; }
    /// The start-up state.
    ManagerStatus GetManagerStatus() const { return status; }

    /// Saved fields (designers bind listeners to the events in the scene).
    template <class V>
    void VisitFields(V& v) {
        v("status", status);
        v("isInitialized", isInitialized);
        v("onInitSucceed", onInitSucceed);
        v("onInitFailed", onInitFailed);
        v("onInitFinished", onInitFinished);
    }

    /// Runs StartService() as a routine; subclasses change StartService, not this.
    void OnFirstFrame() final;

  protected:
    /// The start routine: runs the start step at its first step and ends.
    virtual engine::Routine StartService();
    /// Failure: logs " init failed", raises onInitFailed, then finishes.
    virtual void OnInitFailedHandler();
    /// Success: logs " init succeed", sets the flag, raises onInitSucceed, then finishes.
    virtual void OnInitSucceedHandler();

    ManagerStatus status = ManagerStatus::Idle;  ///< Start-up state (default Idle).
    bool isInitialized = false;                  ///< True once the start succeeded.
    engine::Event<> onInitSucceed;               ///< Raised on success, before finishing.
    engine::Event<> onInitFailed;                ///< Raised on failure, before finishing.
    engine::Event<> onInitFinished;              ///< Raised last, with status Finished.

  private:
    void OnInitFinishedHandler();
};

}  // namespace Orvik::Utilities
