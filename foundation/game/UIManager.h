#pragma once
// UIManager: the scene singleton that opens and closes panels by UIType and forwards HUD
// requests (gold counter, coin effect, settings, break-advertisement countdown).
//
// So far only the operations the saved-record service calls exist; the panel registry and the
// HUD widgets arrive with the panels. Until then no panel is registered, so ShowUI does nothing
// (and calls no action) and UIActive answers false, as for any unregistered UIType.

#include <functional>

#include "core/Core.h"
#include "foundation/framework/Singleton.h"
#include "foundation/game/UIType.h"

/// The UI switchboard.
class UIManager : public Tessik::Singleton<UIManager> {
  public:
    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        Tessik::Singleton<UIManager>::VisitFields(v);
    }

    /// Whether the registered panel of type is shown; false when none is registered.
    bool UIActive(UIType type) const;
    /// Shows the registered panel of type (duration < 0: the panel's default); nothing, and no
    /// action called, when none is registered.
    void ShowUI(UIType type, std::function<void()> beforeAction = {},
                std::function<void()> afterAction = {}, float duration = -1);
    /// Refreshes the gold counter to the record's gold: at once when quickUpdate, else after
    /// 0.75 s. Nothing while the HUD has no counter.
    void UpdateResourceUI(bool quickUpdate = false);
};
