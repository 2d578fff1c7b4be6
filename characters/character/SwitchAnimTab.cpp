/*
 * Two flags carry a swipe from its start point to its single page turn, and every way a swipe can
 * end clears both.
 */
#include "characters/character/SwitchAnimTab.h"

#include "foundation/game/events/CharacterAnimationEvent.h"

void SwitchAnimTab::OnDrag(engine::PointerEventData& eventData) {
    if (!_checkPoint) {
        _checkPoint = true;
        _inputPos = eventData.position;
        return;
    }
    if (_switchTab)
        return;
    _switchTab = true;
    // From x 300 to 280 the difference is 20, giving 1; a move right, or no horizontal change,
    // gives -1.
    CharacterAnimationEvent::SwitchAnimTab(_inputPos.x - eventData.position.x > 0 ? 1 : -1);
}

void SwitchAnimTab::OnDrop(engine::PointerEventData&) {
    ResetSwipe();
}

void SwitchAnimTab::OnEndDrag(engine::PointerEventData&) {
    ResetSwipe();
}

void SwitchAnimTab::OnDeactivate() {
    ResetSwipe();
}

void SwitchAnimTab::ResetSwipe() {
    _checkPoint = false;
    _switchTab = false;
}
