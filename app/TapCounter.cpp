/*
 * Counts each tap and logs the text even when no label is set, in which case a warning is logged
 * first.
 */
#include "TapCounter.h"

#include "core/Debug.h"

void TapCounter::CountTap() {
    ++taps_;
    std::string text = "Tapped " + std::to_string(taps_) + (taps_ == 1 ? " time" : " times");
    if (engine::Text* label = label_.Get()) {
        label->SetText(text);
    } else {
        engine::Debug::LogWarning("TapCounter on '" + GetSceneObject().Name() + "' has no label");
    }
    engine::Debug::Log("TapCounter: " + text);
}
