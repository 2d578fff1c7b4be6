#pragma once
// EditorEventToggle: two entry points for designer bindings, each firing its own editor event.

#include "platform/core/Core.h"
#include "platform/data/Data.h"

/// Two editor events behind two methods.
class EditorEventToggle : public engine::Component {
  public:
    /// Invokes _event1.
    void OnEvent1() { _event1.Invoke(); }
    /// Invokes _event2.
    void OnEvent2() { _event2.Invoke(); }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_event1", _event1);
        v("_event2", _event2);
    }
    /// Methods designers bind by name.
    template <class V>
    void VisitMethods(V& v) {
        v("OnEvent1", &EditorEventToggle::OnEvent1);
        v("OnEvent2", &EditorEventToggle::OnEvent2);
    }

  private:
    engine::Event<> _event1{"_event1"};
    engine::Event<> _event2{"_event2"};
};
