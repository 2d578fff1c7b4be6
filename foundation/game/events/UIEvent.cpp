/*
 * Publishes show and hide requests for the character bar, either directly or through
 * CallEventByType, which calls the matching raiser.
 */
#include "foundation/game/events/UIEvent.h"

#include "platform/events/EventBus.h"

UIEvent UIEvent::e;

void UIEvent::ShowCharacterBar() {
    e.EventType = UIEventType::ShowCharacterBar;
    engine::EventBus<UIEvent>::Raise(UIEvent(e));
}

void UIEvent::HideCharacterBar() {
    e.EventType = UIEventType::HideCharacterBar;
    engine::EventBus<UIEvent>::Raise(UIEvent(e));
}

void UIEvent::CallEventByType(UIEventType type) {
    switch (type) {
        case UIEventType::HideCharacterBar:
            HideCharacterBar();
            break;
        case UIEventType::ShowCharacterBar:
            ShowCharacterBar();
            break;
        // The enum is int-based, so a cast value can lie outside the named ones.
        default:
            break;
    }
}
