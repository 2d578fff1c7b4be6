/*
 * Each handler forwards straight to its event, ignoring which finger touched.
 */
#include "town/bar/ArrowPressEvents.h"

void ArrowPressEvents::OnPointerDown(engine::PointerEventData&) {
    onPress.Invoke();
}

void ArrowPressEvents::OnPointerUp(engine::PointerEventData&) {
    onRelease.Invoke();
}
