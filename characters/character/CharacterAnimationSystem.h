#pragma once
// CharacterAnimationSystem: the scene component that keeps the selected character, plays clips on
// it (with the hand swap a clip needs), switches its animator controller by posture, fills the
// animation bar with the clips the character may play, and routes the state behaviours' reports
// to the character whose animator raised them.
//
// Every selected character is remembered by its animator, so a report from a character that is
// no longer selected still reaches it; an entry whose character is gone is skipped.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "characters/character/CharacterAnimationSO.h"
#include "characters/character/CharacterAnimationTabNavigation.h"
#include "characters/character/CharacterDataAssets.h"
#include "characters/character/CharacterOnStateEvent.h"
#include "foundation/framework/SerializableDictionary.h"
#include "foundation/game/GameEnums.h"
#include "foundation/game/events/CharacterAnimationEvent.h"
#include "platform/core/Core.h"
#include "platform/events/EventBus.h"
#include "platform/media/Media.h"
#include "platform/ui/Ui.h"

class Targeted_Character;
class Drop_Item;

/// The character animation system of the main scene.
class CharacterAnimationSystem : public engine::Component {
  public:
    using Controllers =
        Tessik::SerializableDictionary<MainAnimType, engine::Ref<engine::AnimatorController>>;

    /// Subscribes to both character event kinds.
    void OnCreate() override;
    /// Binds the bar-switch button to the bar.
    void OnFirstFrame() override;
    /// Unsubscribes.
    void OnDestroyed() override;

    /// Moves the bar's tab (bindable by buttons).
    void SwicthTab(int dir);
    /// Plays a clip on the selected character (item: the world item the clip consumes).
    void PlayAnim(const std::string& name, const ClipInforSO& info, Drop_Item* item);
    /// Fills the bar with the clips of the groups that the posture has.
    void ReloadAnimUI(const std::set<int>& groupIDs, MainAnimType posture, bool hideEmoBar);

    /// Handles CharacterAnimationEvent.
    void OnBusEvent(const CharacterAnimationEvent& event);
    /// Handles CharacterOnStateEvent.
    void OnBusEvent(const CharacterOnStateEvent& event);

    /// The selected character's animator.
    const engine::Ref<engine::Animator>& charAnimator() const { return _charAnimator; }
    /// The selected character.
    const engine::Ref<Targeted_Character>& character() const { return _character; }
    /// The posture controllers.
    Controllers& controllerType() { return _controllerType; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_characterAnimationSO", _characterAnimationSO);
        v("_emotionOffsetSO", _emotionOffsetSO);
        v("_tabNavigation", _tabNavigation);
        v("_swicthAnimTypeBtn", _swicthAnimTypeBtn);
        v("_controllerType", _controllerType);
    }

  private:
    /// The live character of animator; null when unknown or gone.
    Targeted_Character* CharacterOf(const engine::Ref<engine::Animator>& animator) const;
    /// The controller of posture; none (with a warning naming what is missing) when it has none.
    engine::Ref<engine::AnimatorController> ControllerOf(MainAnimType posture);

    engine::Ref<CharacterAnimationSO> _characterAnimationSO;
    engine::Ref<EmotionOffsetSO> _emotionOffsetSO;
    engine::Ref<CharacterAnimationTabNavigation> _tabNavigation;
    engine::Ref<engine::Button> _swicthAnimTypeBtn;
    Controllers _controllerType;
    engine::Ref<engine::Animator> _charAnimator;
    engine::Ref<Targeted_Character> _character;
    std::map<engine::Ref<engine::Animator>, engine::Ref<Targeted_Character>> _characterAnimations;

    engine::SubscriptionToken animationToken_;
    engine::SubscriptionToken stateToken_;
};
