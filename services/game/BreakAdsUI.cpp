#include "services/game/BreakAdsUI.h"

void BreakAdsUI::StartCountdown(int time, std::function<void()> callback) {
    (void)time;
    (void)callback;
}

void BreakAdsUI::StopCountdown() {}
