#pragma once
// GameManager: the main scene's singleton that loads and saves the player record. So far it only
// carries the developer switch that many parts read.

#include "core/Core.h"
#include "foundation/framework/Singleton.h"

/// The game shell's manager.
class GameManager : public Tessik::Singleton<GameManager> {
  public:
    /// Editor-set developer switch: opens every lock, adds gold at start, skips advertisements.
    bool testMode = false;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        Tessik::Singleton<GameManager>::VisitFields(v);
        v("testMode", testMode);
    }
};
