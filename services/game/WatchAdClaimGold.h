#pragma once
// WatchAdClaimGold: the panel that pays gold for a rewarded advertisement (placement
// "Get_More_Coin"); its watch button is bound to ClaimGold in the scene.

#include "platform/core/Core.h"

/// The gold-for-an-advertisement panel.
class WatchAdClaimGold : public engine::Component {
  public:
    /// Editor-set: gold paid per rewarded advertisement (default 100).
    int _gold = 100;

    /// Asks for the rewarded advertisement; when paid, adds the gold, closes the panel and plays
    /// the coin effect.
    void ClaimGold();

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_gold", _gold);
    }
    /// Methods scene data binds.
    template <class V>
    void VisitMethods(V& v) {
        v("ClaimGold", &WatchAdClaimGold::ClaimGold);
    }
};
