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

#include "services/framework/utilities/SingletonManagerBase.h"

namespace Orvik::Utilities {

/// Singleton service base; T derives from SingletonServiceManager<T>.
template <class T>
class SingletonServiceManager : public SingletonManagerBase<T> {
  public:
    /// Adds a listener to onInitStart.
    void AddOnInitStartListener(std::function<void()> action) {
        onInitStart.AddListener(this, action);
    }

    /// Saved fields (designers bind listeners to the events in the scene).
    template <class V>
    void VisitFields(V& v) {
        Singleton::SingletonComponent<T>::VisitFields(v);
        v("status", this->status);
        v("isInitialized", this->initialized_);
        v("onInitStart", onInitStart);
        v("onInitSucceed", this->onInitSucceed);
        v("onInitFailed", this->onInitFailed);
        v("onInitFinished", this->onInitFinished);
    }

  protected:
    /// The start routine: runs the start step at its first step and ends.
    engine::Routine StartService() override {
        OnInitStartHandler();
        co_return;
    }
    /// Start step: logs, refuses a second start of a started service, sets Starting.
    virtual void OnInitStartHandler() {
        this->BeginStart("Cant start manager multiple times");
        onInitStart.Invoke();
    }

    engine::Event<> onInitStart;  ///< Raised by the start step.
};

}  // namespace Orvik::Utilities
