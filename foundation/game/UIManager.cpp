/*
 * Turns requests by panel type or HUD feature into calls on the scene widgets this manager
 * references, checking each reference before use. Panel calls meet in GetUI, which looks the type
 * up in the registry, while the other forwarders go straight to their widget. Gold and the sound
 * switches live in the player record behind UserDataService, so they are read afresh here instead
 * of being kept as copies. AudioLoadData has to run before a slider movement reaches the audio
 * service, since it attaches the handlers.
 */
#include "foundation/game/UIManager.h"

#include "foundation/game/QuickAudio.h"
#include "foundation/game/UserDataService.h"

using Tessik::Comp::UIElement;

void UIManager::OnFirstFrame() {
    UpdateResourceUI(false);
}

// An absent key yields an empty reference, so the callers' one null check covers both an
// unregistered type and a panel left unassigned.
UIElement* UIManager::GetUI(UIType type) const {
    return _ui.GetValueByKey(type).Get();
}

bool UIManager::UIActive(UIType type) const {
    const UIElement* panel = GetUI(type);
    return panel && panel->UIActive();
}

void UIManager::ShowUI(UIType type, Action beforeAction, Action afterAction, float duration) {
    if (UIElement* panel = GetUI(type))
        panel->ShowUI(std::move(beforeAction), std::move(afterAction), duration);
}

void UIManager::HideUI(UIType type, Action beforeAction, Action afterAction, float duration) {
    if (UIElement* panel = GetUI(type))
        panel->HideUI(std::move(beforeAction), std::move(afterAction), duration);
}

void UIManager::HideUIInstant(UIType type) {
    if (UIElement* panel = GetUI(type))
        panel->HideUIInstant();
}

void UIManager::ToggleBlockPanel(bool active) {
    if (engine::SceneObject* panel = _blockPanel.Get())
        panel->SetActive(active);
}

void UIManager::ClaimGoldEffect() {
    // The leading :: is needed because inside this class the plain name means the method, not the
    // component type. The routine runs on the effect, not on this manager.
    if (::ClaimGoldEffect* effect = _claimGoldEffect.Get())
        effect->StartRoutine(effect->SpawnGold());
}

void UIManager::ClaimGoldEffectWithWorldPos(engine::Vector3 worldPos) {
    if (::ClaimGoldEffect* effect = _claimGoldEffect.Get())
        effect->StartRoutine(effect->SpawnGoldWithWorldPos(worldPos));
}

void UIManager::UpdateResourceUI(bool quickUpdate) {
    // The amount is read at the moment of the call, so change the gold before asking for a
    // refresh. With quickUpdate false the count ends about 1.25 s later: 0.75 s of delay, then 0.5
    // s of counting.
    if (CoinCounter* counter = _coinCounter.Get())
        counter->UpdateCoins(UserDataService::GetGold(), 0.5f, quickUpdate ? 0.0f : 0.75f);
}

void UIManager::CustomClothingOpenTab(int index) {
    if (Tessik::Comp::TabNavigation* nav = _customClothingTabNav.Get())
        nav->OpenTab(index);
}

void UIManager::AudioLoadData() {
    const int music = UserDataService::GetMusicVolume();
    const int sound = UserDataService::GetSoundVolume();
    engine::Slider* musicSlider = _settingUI.musicSlider();
    engine::Slider* soundSlider = _settingUI.soundSlider();
    // Handlers are added once: a second call must not make every slider move or click toggle
    // twice.
    if (!audioWired_) {
        audioWired_ = true;
        // Owned by this manager: the handlers stop with it.
        if (musicSlider)
            musicSlider->OnValueChanged().AddListener(this, [this](float v) { SetMusicVolume(v); });
        if (soundSlider)
            soundSlider->OnValueChanged().AddListener(this, [this](float v) { SetSoundVolume(v); });
        if (engine::Button* b = _settingUI.musicBtn())
            b->OnClick().AddListener(this, [this] { ChangeMusicVolume(); });
        if (engine::Button* b = _settingUI.soundBtn())
            b->OnClick().AddListener(this, [this] { ChangeSoundVolume(); });
    }
    // A slider only notifies when its value changes, so the audio service gets the saved
    // switches directly as well.
    QuickAudio::SetMusicVolume(music);
    QuickAudio::SetEffectVolume(sound);
    // The handlers are attached by now, so a value that differs from the slider's current one also
    // passes through SetMusicVolume, with the same number as above.
    if (musicSlider)
        musicSlider->SetValue(static_cast<float>(music));
    if (soundSlider)
        soundSlider->SetValue(static_cast<float>(sound));
}

// A slider movement reaches only the audio service; the stored switch is written by
// ChangeMusicVolume.
void UIManager::SetMusicVolume(float volume) {
    QuickAudio::SetMusicVolume(static_cast<int>(volume));
}

void UIManager::SetSoundVolume(float volume) {
    QuickAudio::SetEffectVolume(static_cast<int>(volume));
}

void UIManager::ChangeMusicVolume() {
    // The record, not the slider, decides the direction, and it is read before anything moves.
    // With 1 stored, the slider goes to 0, its handler passes 0 to the audio service, and then 0
    // is stored.
    const bool on = UserDataService::GetMusicVolume() != 0;
    if (engine::Slider* slider = _settingUI.musicSlider())
        slider->SetValue(on ? 0.0f : 1.0f);
    UserDataService::SetMusicVolume(on ? 0 : 1);
}

void UIManager::ChangeSoundVolume() {
    const bool on = UserDataService::GetSoundVolume() != 0;
    if (engine::Slider* slider = _settingUI.soundSlider())
        slider->SetValue(on ? 0.0f : 1.0f);
    UserDataService::SetSoundVolume(on ? 0 : 1);
}

void UIManager::StartCountdownBreakAd(int time, Action callback) {
    if (BreakAdsUI* ui = _breakAdsUI.Get())
        ui->StartCountdown(time, std::move(callback));
}

void UIManager::StopCountdownBreakAd() {
    if (BreakAdsUI* ui = _breakAdsUI.Get())
        ui->StopCountdown();
}
