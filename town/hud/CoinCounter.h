#pragma once
// CoinCounter: the HUD's gold label. A refresh waits its delay in unscaled time, then counts the
// label from the amount of the last finished count to the new amount. Counts never queue: each
// refresh starts its own count when its delay ends and kills the one running, and the starting
// amount changes only when a count finishes, so a count cut short restarts from the same value.
// A refresh whose delay ends after a later refresh has already started its count is dropped: it
// carries an older total (earning, then spending before the earn's delay is over, ends on the
// spent total).

#include "platform/core/Core.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Ui.h"

/// The gold counter.
class CoinCounter : public engine::Component {
  public:
    /// Counts the label to newAmount over duration unscaled seconds (ease out-quad), starting
    /// after delay unscaled seconds. Without a label the count still runs and is remembered.
    void UpdateCoins(int newAmount, float duration, float delay);

    /// The amount shown when the last count finished (0 at creation).
    int CurrentCoins() const { return currentCoins; }
    /// True while a count runs (not while it only waits for its delay).
    bool IsCounting() const { return coinTween.IsActive(); }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("coinText", coinText);
    }

  private:
    void StartCount(int newAmount, float duration, unsigned ticket);

    engine::Ref<engine::Text> coinText;
    int currentCoins = 0;
    engine::TweenHandle coinTween;
    engine::TweenHandle delayCall;
    unsigned lastTicket_ = 0;     // the number given to the latest refresh
    unsigned startedTicket_ = 0;  // the number of the latest refresh whose count started
};
