#pragma once
// O_CallEditorEvent: invokes a designer-bound event on play; with _oneTime only on the first
// play after a stop.

#include "interaction/core/OrtherAction.h"
#include "platform/data/Data.h"

/// Invokes a designer-bound event.
class O_CallEditorEvent : public OrtherAction {
  public:
    /// Invokes _event unless _oneTime and already played.
    void OnPlay() override {
        if (_oneTime && _played)
            return;
        _played = true;
        _event.Invoke();
    }
    /// Allows the next play again.
    void OnStop() override { _played = false; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_oneTime", _oneTime);
        v("_event", _event);
    }

  private:
    bool _oneTime = false;
    engine::Event<> _event;
    bool _played = false;
};
