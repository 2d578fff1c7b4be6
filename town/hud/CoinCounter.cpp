#include "town/hud/CoinCounter.h"

void CoinCounter::UpdateCoins(int newAmount, float duration, float delay) {
    (void)newAmount;
    (void)duration;
    (void)delay;
}
