#pragma once
// TestConvertWorldPosToScreenPos: checks the world-to-screen projection; Test puts _img (a UI
// element on an overlay canvas, where world units are screen pixels) on the main camera's screen
// point of _3dObj.

#include "platform/core/Core.h"
#include "platform/data/Data.h"

/// Puts a UI element over a world object.
class TestConvertWorldPosToScreenPos : public engine::Component {
  public:
    /// Moves _img to the main camera's screen point of _3dObj; warns and does nothing without
    /// either transform or a main camera.
    void Test();

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_3dObj", _3dObj);
        v("_img", _img);
    }
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("Test", &TestConvertWorldPosToScreenPos::Test);
    }

  private:
    engine::Ref<engine::Transform> _3dObj;
    engine::Ref<engine::Transform> _img;
};
