/*
 * Answers a pointer click with the Tap sound through QuickAudio, whatever the event holds.
 */
#include "town/hud/ClickSFX.h"

#include "foundation/game/QuickAudio.h"

void ClickSFX::OnPointerClick(engine::PointerEventData& eventData) {
    (void)eventData;
    QuickAudio::PlaySFX(AudioClipType::Tap);
}
