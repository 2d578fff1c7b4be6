#include "town/hud/CoinCounter.h"

#include <string>

void CoinCounter::UpdateCoins(int newAmount, float duration, float delay) {
    if (!coinText)
        engine::Debug::LogWarning("CoinCounter: coinText is missing on " + GetSceneObject().Name());
    // Owned by the counter: a refresh pending when the HUD goes never fires on a dead object.
    const unsigned ticket = ++lastTicket_;
    delayCall = engine::Tween::DelayedCall(*this, delay, [this, newAmount, duration, ticket] {
        StartCount(newAmount, duration, ticket);
    });
}

void CoinCounter::StartCount(int newAmount, float duration, unsigned ticket) {
    if (ticket < startedTicket_)
        return;
    startedTicket_ = ticket;
    if (coinTween.IsActive())
        coinTween.Kill();
    // Owned by the counter: nothing of it runs once the counter died.
    coinTween = engine::Tween::To(
                    *this, [this] { return currentCoins; },
                    [this](int value) {
                        if (engine::Text* text = coinText.Get())
                            text->SetText(std::to_string(value));
                    },
                    newAmount, duration)
                    .SetEase(engine::Ease::OutQuad)
                    .SetUpdate(true)
                    .OnComplete([this, newAmount] { currentCoins = newAmount; });
}
