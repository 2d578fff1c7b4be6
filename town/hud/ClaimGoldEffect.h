#pragma once
// ClaimGoldEffect: the flying-coin effect of the HUD. For now its routines end at once; the coins
// arrive with the HUD widgets.

#include "core/Core.h"

/// The flying-coin effect.
class ClaimGoldEffect : public engine::Component {
  public:
    /// Coins fly from the counter's start point (not shown yet).
    engine::Routine SpawnGold();
    /// One coin flies from the screen point of a world position (not shown yet).
    engine::Routine SpawnGoldWithWorldPos(engine::Vector3 worldPos);
    /// Starts SpawnGold.
    void PlayEffect() { StartRoutine(SpawnGold()); }
    /// Starts SpawnGoldWithWorldPos.
    void PlayEffectWithWorldPos(engine::Vector3 worldPos) {
        StartRoutine(SpawnGoldWithWorldPos(worldPos));
    }

    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("PlayEffect", &ClaimGoldEffect::PlayEffect);
    }
};
