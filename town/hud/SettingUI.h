#pragma once
// SettingUI: the music and sound controls of the settings panel, a record held by UIManager,
// which wires them to the saved switches.

#include "platform/core/Core.h"
#include "platform/ui/Ui.h"

/// The settings panel's controls.
class SettingUI {
  public:
    /// The music toggle button.
    engine::Button* musicBtn() const { return _musicBtn.Get(); }
    /// The sound toggle button.
    engine::Button* soundBtn() const { return _soundBtn.Get(); }
    /// The music slider (0 off, 1 on).
    engine::Slider* musicSlider() const { return _musicSlider.Get(); }
    /// The sound slider (0 off, 1 on).
    engine::Slider* soundSlider() const { return _soundSlider.Get(); }

    template <class V>
    void VisitFields(V& v) {
        v("_musicBtn", _musicBtn);
        v("_soundBtn", _soundBtn);
        v("_musicSlider", _musicSlider);
        v("_soundSlider", _soundSlider);
    }

  private:
    engine::Ref<engine::Button> _musicBtn;
    engine::Ref<engine::Button> _soundBtn;
    engine::Ref<engine::Slider> _musicSlider;
    engine::Ref<engine::Slider> _soundSlider;
};
