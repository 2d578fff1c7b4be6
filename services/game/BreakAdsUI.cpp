/*
 * UpdateUI drives the number by scheduling itself again with time - 1 and the same callback, while
 * a separate tween drains the bar. Both handles end in EndCountdown, which starting and stopping
 * go through first.
 */
#include "services/game/BreakAdsUI.h"

#include <string>
#include <utility>

#include "foundation/game/UIManager.h"

void BreakAdsUI::StartCountdown(int time, std::function<void()> callback) {
    EndCountdown();
    if (UIManager* ui = UIManager::Instance())
        ui->ShowUI(UIType::BreakAd);
    if (engine::Image* bar = _countdownBar.Get()) {
        bar->SetFillAmount(1);
        engine::Ref<engine::Image> barRef = _countdownBar;
        // For a time of 3 the tween is given 4 seconds, while the number reaches 0 after 3.
        barTween_ = engine::Tween::To(
            *this, [barRef] { return barRef ? barRef->FillAmount() : 0.0f; },
            [barRef](float fill) {
                if (engine::Image* image = barRef.Get())
                    image->SetFillAmount(fill);
            },
            0.0f, static_cast<float>(time) + 1.0f, bar);
    }
    UpdateUI(time, std::move(callback));
}

void BreakAdsUI::UpdateUI(int time, std::function<void()> callback) {
    if (engine::Text* text = _warningColdownText.Get())
        text->SetText(std::to_string(time));
    if (time <= 0) {
        // Hidden before the callback runs, so a panel the callback opens is not closed by this
        // call.
        if (UIManager* ui = UIManager::Instance())
            ui->HideUI(UIType::BreakAd);
        if (callback)
            callback();
        return;
    }
    step_ = engine::Tween::DelayedCall(*this, 1.0f, [this, time, callback = std::move(callback)] {
        UpdateUI(time - 1, callback);
    });
}

void BreakAdsUI::StopCountdown() {
    EndCountdown();
    UIManager* ui = UIManager::Instance();
    if (ui && ui->UIActive(UIType::BreakAd))
        ui->HideUI(UIType::BreakAd);
}

void BreakAdsUI::EndCountdown() {
    step_.Kill();
    barTween_.Kill();
}
