#pragma once
// TessikOmnipotent: the framework's service hub, a scene singleton holding the three optional
// services. A service is in use exactly when its reference is set (the _use flags change
// nothing). Its destruction step is empty, but the registration is a checked handle, so a
// destroyed hub counts as no hub. Game code uses the facades QuickAudio, ObjectPool, Scheduler.

#include "foundation/framework/AudioManager.h"
#include "foundation/framework/ObjectPoolingManager.h"
#include "foundation/framework/Singleton.h"
#include "foundation/framework/TimerManager.h"
#include "platform/core/Core.h"

namespace Tessik {

/// The service hub.
class TessikOmnipotent : public Singleton<TessikOmnipotent> {
  public:
    /// The pool service, or none.
    const engine::Ref<ObjectPoolingManager>& objectPoolingManager() const {
        return _objectPoolingManager;
    }
    /// The audio service, or none.
    const engine::Ref<AudioManager>& audioManager() const { return _audioManager; }
    /// The timer service, or none.
    const engine::Ref<TimerManager>& timerManager() const { return _timerManager; }

    /// Sets the services (tests and tools; designers set them in the scene).
    void SetServices(ObjectPoolingManager* pools, AudioManager* audio, TimerManager* timers) {
        _objectPoolingManager = pools;
        _audioManager = audio;
        _timerManager = timers;
    }

    /// Empty: the registration is kept (a destroyed hub still reads as none).
    void OnDestroyed() override {}

    template <class V>
    void VisitFields(V& v) {
        Singleton<TessikOmnipotent>::VisitFields(v);
        v("_useObjectPollingManager", _useObjectPollingManager);
        v("_objectPoolingManager", _objectPoolingManager);
        v("_useAudioManager", _useAudioManager);
        v("_audioManager", _audioManager);
        v("_useTimerManager", _useTimerManager);
        v("_timerManager", _timerManager);
    }

  private:
    bool _useObjectPollingManager = false;
    engine::Ref<ObjectPoolingManager> _objectPoolingManager;
    bool _useAudioManager = false;
    engine::Ref<AudioManager> _audioManager;
    bool _useTimerManager = false;
    engine::Ref<TimerManager> _timerManager;
};

}  // namespace Tessik
