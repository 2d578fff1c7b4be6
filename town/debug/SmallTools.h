#pragma once
// The smallest developer tools: a tap probe that logs "click", two placeholders without
// behaviour, the editor-only component cleaner (nothing at run time) and the map-copy check.

#include "foundation/framework/SerializableDictionary.h"
#include "platform/core/Core.h"
#include "platform/data/Data.h"

/// Logs "click" when its Check is bound to a tap.
class TestCanvasInput : public engine::Component {
  public:
    /// Logs "click".
    void Check();

    template <class V>
    void VisitFields(V&) {}
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("Check", &TestCanvasInput::Check);
    }
};

/// A placeholder without behaviour.
class TestDrag : public engine::Component {
  public:
    template <class V>
    void VisitFields(V&) {}
};

/// A placeholder without behaviour.
class TestTimeAnimation : public engine::Component {
  public:
    template <class V>
    void VisitFields(V&) {}
};

/// In the editor it strips script components from its children; the game has no editor, so
/// RemoveAllScriptsInChildren does nothing at run time.
class RemoveAllComponents : public engine::Component {
  public:
    /// Does nothing at run time.
    void RemoveAllScriptsInChildren() {}

    template <class V>
    void VisitFields(V&) {}
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("RemoveAllScriptsInChildren", &RemoveAllComponents::RemoveAllScriptsInChildren);
    }
};

/// Checks the serialisable map's copy: TestAAA copies aaa into bbb.
class Test : public engine::Component {
  public:
    /// Replaces bbb by a copy of aaa's entries, in order.
    void TestAAA() { bbb.CloneFrom(aaa); }

    Tessik::SerializableDictionary<int, int> aaa;
    Tessik::SerializableDictionary<int, int> bbb;

    template <class V>
    void VisitFields(V& v) {
        v("aaa", aaa);
        v("bbb", bbb);
    }
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("TestAAA", &Test::TestAAA);
    }
};
