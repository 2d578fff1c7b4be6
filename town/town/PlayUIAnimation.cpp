/*
 * Drives a building button from the saved unlock record, which is read again at the first frame
 * and on each tap rather than cached here. A tap either requests an advertisement whose reward
 * writes the record, or reports the quest event and fires _event. UnlockMap changes both the look
 * and the record, while OpenMap changes the look alone. The idle clip runs apart from all this, on
 * timers tied to activation.
 */
#include "town/town/PlayUIAnimation.h"

#include <algorithm>
#include <cctype>

#include "foundation/game/GameManager.h"
#include "foundation/game/UserDataService.h"
#include "foundation/game/events/DailyQuestEvent.h"
#include "services/framework/ads/NewMySimpleAdController.h"

namespace {

// An empty string counts as blank, since all_of holds over no characters. The unsigned char
// parameter matters: std::isspace is undefined for negative char values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

bool TestMode() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->testMode;
}

}  // namespace

void PlayUIAnimation::OnActivate() {
    if (_comingSoon)
        return;
    float first = static_cast<float>(engine::Random::Range(1, 5));  // whole seconds, 1 to 4
    if (_timeOffsetPlayAnimation > 0)
        CallRepeating(&PlayUIAnimation::PlayAnimation, first, _timeOffsetPlayAnimation);
    else
        CallLater(&PlayUIAnimation::PlayAnimation, first);
}

void PlayUIAnimation::OnDeactivate() {
    CancelCalls(&PlayUIAnimation::PlayAnimation);
}

void PlayUIAnimation::OnFirstFrame() {
    if (!_skeletonAnimation)
        engine::Debug::LogError("PlayUIAnimation: '" + GetSceneObject().Name() +
                                "' has no _skeletonAnimation");
    // Comes before the coming-soon branch so that the grey tint set there replaces UnlockMap's
    // white one, and before the record check below so that the check can see the unlock.
    if (_mapOpen || TestMode())
        UnlockMap();
    if (_comingSoon) {
        SetTint(engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
        SetObjectActive(_comingSoonText, true);
        return;
    }
    if (UserDataService::CheckMapUnlocked(_buttonMapName))
        OpenMap();
    else
        SetObjectActive(_adsBtn, true);
}

void PlayUIAnimation::LoadMap() {
    if (_comingSoon)
        return;  // never playable, whatever the record says
    if (!UserDataService::CheckMapUnlocked(_buttonMapName)) {
        auto* ads = Orvik::Ads::ScenarioExample::NewMySimpleAdController::Instance();
        // The reward arrives on a later frame; a button gone by then still gets its unlock.
        ads->NewShowRewardedAd(
            "Unlock_" + _mapNameInQuest,
            [self = engine::Ref<PlayUIAnimation>(this), mapName = _buttonMapName] {
                // UnlockMap tests the name and the record itself; the other branch repeats both
                // tests because no button is left to run them.
                if (PlayUIAnimation* button = self.Get())
                    button->UnlockMap();
                else if (!IsBlank(mapName) && !UserDataService::CheckMapUnlocked(mapName))
                    UserDataService::SaveMapData(mapName);
            });
        return;
    }
    engine::Debug::Log("Load map: " + _buttonMapName);
    // Quests know the building by _mapNameInQuest, while the unlock record uses _buttonMapName.
    // They are independent fields, so a new building needs both.
    DailyQuestEvent::StartPlayBuilding(_mapNameInQuest);
    _event.Invoke();
}

void PlayUIAnimation::UnlockMap() {
    if (IsBlank(_buttonMapName) || UserDataService::CheckMapUnlocked(_buttonMapName))
        return;
    OpenMap();
    UserDataService::SaveMapData(_buttonMapName);
}

// Leaves the record alone: called by name on a locked map, it shows the open look, yet the next
// tap still asks for an advertisement.
void PlayUIAnimation::OpenMap() {
    SetObjectActive(_particleSystemObject, true);
    SetTint(engine::Color::White());
    SetObjectActive(_adsBtn, false);
}

void PlayUIAnimation::PlayAnimation() {
    if (engine::SkeletonAnimation2D* skeleton = _skeletonAnimation.Get())
        skeleton->AnimationState().SetAnimation(0, _animationName, false);
}

void PlayUIAnimation::SetTint(const engine::Color& color) {
    if (engine::SkeletonAnimation2D* skeleton = _skeletonAnimation.Get())
        skeleton->SetColor(color);
}

void PlayUIAnimation::SetObjectActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get())
        o->SetActive(active);
}
