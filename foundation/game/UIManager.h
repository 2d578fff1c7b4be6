#pragma once
// UIManager: the scene singleton that opens and closes panels by UIType and forwards HUD requests
// (gold counter, coin effect, settings, break-advertisement countdown) to the widgets that own
// them.
//
// A UIType without a registered panel makes ShowUI, HideUI and HideUIInstant do nothing (the
// actions are not called) and UIActive answer false, without a message. A missing widget makes
// its forwarding do nothing.
//
// Forms: HideUI(type) without actions, the instant hide, is HideUIInstant(type); the
// animated HideUI(type, before, after, duration) keeps the name.

#include <functional>

#include "foundation/framework/SerializableDictionary.h"
#include "foundation/framework/Singleton.h"
#include "foundation/framework/comp/TabNavigation.h"
#include "foundation/framework/comp/UIElement.h"
#include "foundation/game/UIType.h"
#include "platform/core/Core.h"
#include "services/game/BreakAdsUI.h"
#include "town/hud/ClaimGoldEffect.h"
#include "town/hud/CoinCounter.h"
#include "town/hud/SettingUI.h"

/// The UI switchboard.
class UIManager : public Tessik::Singleton<UIManager> {
  public:
    using Action = std::function<void()>;

    /// First frame: refreshes the gold counter after its delay.
    void OnFirstFrame() override;

    /// Whether the registered panel of type is shown; false when none is registered.
    bool UIActive(UIType type) const;
    /// Shows the registered panel of type (duration < 0: the panel's default).
    void ShowUI(UIType type, Action beforeAction = {}, Action afterAction = {},
                float duration = -1);
    /// Hides the registered panel of type, animated (duration < 0: the panel's default).
    void HideUI(UIType type, Action beforeAction = {}, Action afterAction = {},
                float duration = -1);
    /// Hides the registered panel of type at once (no routine, no actions).
    void HideUIInstant(UIType type);
    /// Activates or deactivates the touch-blocking panel.
    void ToggleBlockPanel(bool active);
    /// Starts the flying-coin effect.
    void ClaimGoldEffect();
    /// Starts one coin flying from the screen point of a world position.
    void ClaimGoldEffectWithWorldPos(engine::Vector3 worldPos);
    /// Counts the gold counter to the record's gold over 0.5 s: at once when quickUpdate, else
    /// after 0.75 s.
    void UpdateResourceUI(bool quickUpdate = false);
    /// Opens tab index of the character editor's clothing tabs.
    void CustomClothingOpenTab(int index);
    /// Wires the settings controls (once per component) and applies the saved sound switches to
    /// the audio service and the sliders.
    void AudioLoadData();
    /// Music volume from a slider value, truncated to a whole number (0.99 gives 0).
    void SetMusicVolume(float volume);
    /// Sound-effect volume from a slider value, truncated to a whole number.
    void SetSoundVolume(float volume);
    /// Toggles the music switch (slider and record).
    void ChangeMusicVolume();
    /// Toggles the sound switch (slider and record).
    void ChangeSoundVolume();
    /// The break-advertisement countdown: time seconds, then callback.
    void StartCountdownBreakAd(int time, Action callback);
    /// Ends the break-advertisement countdown without its callback.
    void StopCountdownBreakAd();

    /// The registered panel of type, or null.
    Tessik::Comp::UIElement* GetUI(UIType type) const;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        Tessik::Singleton<UIManager>::VisitFields(v);
        v("_claimGoldEffect", _claimGoldEffect);
        v("_coinCounter", _coinCounter);
        v("_customClothingTabNav", _customClothingTabNav);
        v("_settingUI", _settingUI);
        v("_breakAdsUI", _breakAdsUI);
        v("_blockPanel", _blockPanel);
        v("_ui", _ui);
    }
    /// Methods callable by name (designer-bound events).
    template <class V>
    void VisitMethods(V& v) {
        v("ToggleBlockPanel", &UIManager::ToggleBlockPanel);
        v("CustomClothingOpenTab", &UIManager::CustomClothingOpenTab);
        v("HideUIInstant", &UIManager::HideUIInstantByValue);
        v("AudioLoadData", &UIManager::AudioLoadData);
        v("ChangeMusicVolume", &UIManager::ChangeMusicVolume);
        v("ChangeSoundVolume", &UIManager::ChangeSoundVolume);
        v("ClaimGoldEffect", &UIManager::ClaimGoldEffect);
    }

  private:
    void HideUIInstantByValue(int type) { HideUIInstant(static_cast<UIType>(type)); }

    engine::Ref<::ClaimGoldEffect> _claimGoldEffect;
    engine::Ref<CoinCounter> _coinCounter;
    engine::Ref<Tessik::Comp::TabNavigation> _customClothingTabNav;
    SettingUI _settingUI;
    engine::Ref<BreakAdsUI> _breakAdsUI;
    engine::Ref<engine::SceneObject> _blockPanel;
    mutable Tessik::SerializableDictionary<UIType, engine::Ref<Tessik::Comp::UIElement>> _ui;
    bool audioWired_ = false;
};
