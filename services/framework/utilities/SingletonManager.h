#pragma once
// SingletonManager<T>: a singleton service base without the start event (nothing in the game
// derives from it). As SingletonServiceManager without onInitStart: the start routine logs
// " is starting..." after the object's name, refuses a second start of a started service
// ("Cant start manager multiple times." with a period), sets Starting and ends.

#include "services/framework/utilities/SingletonManagerBase.h"

namespace Orvik::Utilities {

/// Singleton service base without a start event; T derives from SingletonManager<T>.
template <class T>
class SingletonManager : public SingletonManagerBase<T> {
  public:
    /// True once the start succeeded (the readable property).
    bool isInitialized() const { return this->initialized_; }

    /// Saved fields (designers bind listeners to the events in the scene).
    template <class V>
    void VisitFields(V& v) {
        Singleton::SingletonComponent<T>::VisitFields(v);
        v("status", this->status);
        v("onInitSucceed", this->onInitSucceed);
        v("onInitFailed", this->onInitFailed);
        v("onInitFinished", this->onInitFinished);
    }

  protected:
    /// Sets the initialised flag (subclasses only).
    void SetInitialized(bool value) { this->initialized_ = value; }

    /// The start routine: runs the start step at its first step and ends.
    engine::Routine StartService() override {
        this->BeginStart("Cant start manager multiple times.");
        co_return;
    }
};

}  // namespace Orvik::Utilities
