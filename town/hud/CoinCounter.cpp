#include "town/hud/CoinCounter.h"

#include <string>

void CoinCounter::UpdateCoins(int newAmount, float duration, float delay) {
    if (!coinText)
        engine::Debug::LogWarning("CoinCounter: coinText is missing on " + GetSceneObject().Name());
    engine::Ref<CoinCounter> self(this);
    // Linked to the counter: a refresh pending when the HUD goes must not fire on a dead object.
    delayCall = engine::Tween::DelayedCall(delay, [self, newAmount, duration] {
                    if (CoinCounter* counter = self.Get())
                        counter->StartCount(newAmount, duration);
                }).SetLink(this);
}

void CoinCounter::StartCount(int newAmount, float duration) {
    if (coinTween.IsActive())
        coinTween.Kill();
    engine::Ref<CoinCounter> self(this);
    coinTween = engine::Tween::To([self] { return self ? self->currentCoins : 0; },
                                  [self](int value) {
                                      if (!self)
                                          return;
                                      if (engine::Text* text = self->coinText.Get())
                                          text->SetText(std::to_string(value));
                                  },
                                  newAmount, duration, this)
                    .SetEase(engine::Ease::OutQuad)
                    .SetUpdate(true)
                    .OnComplete([self, newAmount] {
                        if (CoinCounter* counter = self.Get())
                            counter->currentCoins = newAmount;
                    });
}
