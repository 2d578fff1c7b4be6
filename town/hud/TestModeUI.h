#pragma once
// TestModeUI: keeps or frees the strip at the top of the main UI where the banner advertisement
// shows, by moving the top edge of the main UI's root rectangle.

#include "platform/core/Core.h"
#include "platform/ui/Ui.h"

/// The banner strip of the main UI.
class TestModeUI : public engine::Component {
  public:
    /// Height of the banner strip, canvas units.
    static constexpr float kBannerHeight = 165;

    /// First frame: in test mode, gives the main UI the whole screen.
    void OnFirstFrame() override;
    /// true: frees a strip of kBannerHeight at the top (offsetMax (0, -165)); false: (0, 0).
    void ToogleBannerArea(bool value);

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_mainRectUI", _mainRectUI);
    }
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("ToogleBannerArea", &TestModeUI::ToogleBannerArea);
    }

  private:
    void SetTopRight(engine::Vector2 offset);

    engine::Ref<engine::UiTransform> _mainRectUI;
};
