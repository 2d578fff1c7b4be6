#include "town/hud/ClaimGoldEffect.h"

engine::Routine ClaimGoldEffect::SpawnGold() {
    co_return;
}

engine::Routine ClaimGoldEffect::SpawnGoldWithWorldPos(engine::Vector3 worldPos) {
    (void)worldPos;
    co_return;
}
