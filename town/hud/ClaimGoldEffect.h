#pragma once
// ClaimGoldEffect: the flying-coin effect of the HUD. Copies of a coin template appear near the
// gold counter, scatter, and fly to it; each plays the coin sound and goes when it lands. Every
// coin is its own object with its own tween sequence, so effects started while others run simply
// add their coins. Offsets are in the canvas units of the start point's parent.

#include "platform/core/Core.h"

/// The flying-coin effect.
class ClaimGoldEffect : public engine::Component {
  public:
    /// goldCount coins, delayBetweenCoins game seconds apart, scatter from startPoint and fly to
    /// targetPoint; each lands scatterDuration + 0.1 + flyDuration seconds after it appears.
    engine::Routine SpawnGold();
    /// After one frame, one coin appears at the main camera's screen point of worldPos (through
    /// startPoint3d), rises or falls to at or above startPoint, squashes and flies to targetPoint.
    engine::Routine SpawnGoldWithWorldPos(engine::Vector3 worldPos);
    /// Starts SpawnGold.
    void PlayEffect() { StartRoutine(SpawnGold()); }
    /// Starts SpawnGoldWithWorldPos.
    void PlayEffectWithWorldPos(engine::Vector3 worldPos) {
        StartRoutine(SpawnGoldWithWorldPos(worldPos));
    }

    /// Coin template (a UI object; may be inactive, its copies are activated).
    engine::Ref<engine::SceneObject> goldTemplate;
    /// Where coins appear, next to the counter; coins are made under its parent.
    engine::Ref<engine::Transform> startPoint;
    /// Where coins fly to.
    engine::Ref<engine::Transform> targetPoint;
    /// Coins per PlayEffect (default 10).
    int goldCount = 10;
    /// Scatter radius around startPoint, canvas units (default 100).
    float scatterRadius = 100;
    /// Seconds of the scatter move (default 0.3).
    float scatterDuration = 0.3f;
    /// Seconds of the flight to targetPoint (default 0.5).
    float flyDuration = 0.5f;
    /// Game seconds between two coins of PlayEffect (default 0.05).
    float delayBetweenCoins = 0.05f;
    /// Movable start point for coins that come from the 3D scene; coins are made under its
    /// parent.
    engine::Ref<engine::Transform> startPoint3d;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("goldTemplate", goldTemplate);
        v("startPoint", startPoint);
        v("targetPoint", targetPoint);
        v("goldCount", goldCount);
        v("scatterRadius", scatterRadius);
        v("scatterDuration", scatterDuration);
        v("flyDuration", flyDuration);
        v("delayBetweenCoins", delayBetweenCoins);
        v("startPoint3d", startPoint3d);
    }
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("PlayEffect", &ClaimGoldEffect::PlayEffect);
    }

  private:
    /// A live copy of goldTemplate at position under parent, or null (logged) without one.
    engine::SceneObject* MakeCoin(engine::Transform* parent, engine::Vector3 position) const;
    /// The world offset of a canvas-unit offset given in the parent's space of point.
    static engine::Vector3 CanvasOffset(const engine::Transform& point, engine::Vector3 offset);
    /// True (else logged) when the references a flight needs are set.
    bool CheckReferences(const engine::Ref<engine::Transform>& from, const char* fromName) const;
};
