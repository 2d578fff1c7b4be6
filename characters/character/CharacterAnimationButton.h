#pragma once
// CharacterAnimationButton: one clip of the animation bar. A tap plays the clip on the selected
// character, or, while the clip is locked, asks for a rewarded advertisement that unlocks it
// (the clip then plays on the next tap). A horizontal swipe that starts on the button turns the
// bar one page on its second drag event, whatever the distance; the drag never also plays the
// clip.
//
// The swipe state is reset at the release, and also when the button goes inactive (the bar
// hides the pages it does not show, which may happen in the middle of a swipe and keeps the
// release from reaching the button).

#include "characters/character/CharacterAnimationSO.h"
#include "platform/core/Core.h"
#include "platform/ui/Ui.h"

/// A clip button of the animation bar.
class CharacterAnimationButton : public engine::Component,
                                 public engine::IPointerClickHandler,
                                 public engine::IDragHandler,
                                 public engine::IPointerUpHandler {
  public:
    /// Sets the icon, keeps the clip and checks whether it is unlocked.
    void SetInfor(engine::Ref<ClipInforSO> clip);
    /// Locked: the clip is not Free and the record has not unlocked it; the ads icon shows then.
    void CheckUnlocked();
    /// Plays the clip when unlocked; otherwise asks for the advertisement that unlocks it.
    void PlayAnim();
    /// Unlocks the clip in the record and hides the ads icon.
    void Unlock();

    /// A tap plays (unless a swipe is under way).
    void OnPointerClick(engine::PointerEventData& eventData) override;
    /// The swipe: the first drag event marks the start, the second turns one page.
    void OnDrag(engine::PointerEventData& eventData) override;
    /// The end of a press: the next swipe starts afresh and taps play again.
    void OnPointerUp(engine::PointerEventData& eventData) override;
    /// A button hidden in the middle of a swipe forgets it.
    void OnDeactivate() override;

    const engine::Ref<ClipInforSO>& clip() const { return clipInforSO; }
    bool unlocked() const { return _unlocked; }
    bool canClick() const { return _canClick; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_clipIcon", _clipIcon);
        v("_adsIcon", _adsIcon);
        v("clipInforSO", clipInforSO);
    }

  private:
    void ResetSwipe();

    engine::Ref<engine::Image> _clipIcon;
    engine::Ref<engine::SceneObject> _adsIcon;
    engine::Ref<ClipInforSO> clipInforSO;
    bool _unlocked = false;
    engine::Vector2 _inputPos;
    bool _checkPoint = false;
    bool _switchTab = false;
    bool _canClick = true;
};
