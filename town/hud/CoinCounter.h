#pragma once
// CoinCounter: the HUD's gold label. For now it only takes the refresh requests of UIManager; the
// animated count arrives with the HUD widgets.

#include "core/Core.h"
#include "ui/Text.h"

/// The gold counter.
class CoinCounter : public engine::Component {
  public:
    /// Requests a count to newAmount over duration seconds after delay unscaled seconds. Not
    /// shown yet.
    void UpdateCoins(int newAmount, float duration, float delay);

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("coinText", coinText);
    }

  private:
    engine::Ref<engine::Text> coinText;
};
