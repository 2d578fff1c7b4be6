#pragma once
// KioskMachine: a ticket dispenser. Each GetSticket plays the tween of the next ticket slot (the
// ticket comes out), but only once the ticket issued before has been taken out of its slot; after
// the last slot the out-of-tickets screen shows. SticketReset pulls the slots back and, 5 s later
// (unscaled), shows the normal screen and puts a fresh ticket into each of the six slots that
// holds none, seated there without a move; the next ticket comes from slot 0 again.
//
// The lists are designer data with at least six entries each; a missing entry is reported with
// the list and index and skipped.

#include <vector>

#include "interaction/orther/O_SetParent.h"
#include "interaction/tween/TA_UpdateTransform.h"
#include "platform/core/Core.h"
#include "platform/tween/Tween.h"

/// The ticket dispenser.
class KioskMachine : public engine::Component {
  public:
    /// Number of slots the refill fills.
    static constexpr int kRefillSlots = 6;

    /// Issues the next ticket (see the file comment).
    void GetSticket();
    /// Hides the normal screen and shows the out-of-tickets screen.
    void OutOfSticket();
    /// Pulls every slot back and schedules the refill.
    void SticketReset();

    /// The next ticket slot.
    int index() const { return _index; }
    /// True while the refill is pending.
    bool refilling() const { return refill_.IsActive(); }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_sticketTemplate", _sticketTemplate);
        v("_stickets", _stickets);
        v("_normalScreen", _normalScreen);
        v("_noSticketScreen", _noSticketScreen);
    }
    /// Methods designers bind by name.
    template <class V>
    void VisitMethods(V& v) {
        v("GetSticket", &KioskMachine::GetSticket);
        v("OutOfSticket", &KioskMachine::OutOfSticket);
        v("SticketReset", &KioskMachine::SticketReset);
    }

  private:
    /// The refill: screens back, a ticket into each empty slot, the first slot next.
    void Refill();
    /// Ticket i into its slot when the slot holds none.
    void RefillSlot(int i);
    /// Slot i, or null after reporting that it is missing.
    TA_UpdateTransform* Slot(int i) const;
    /// Shows or hides a screen (a missing one is skipped).
    static void Show(const engine::Ref<engine::SceneObject>& screen, bool show);

    std::vector<engine::Ref<O_SetParent>> _sticketTemplate;
    std::vector<engine::Ref<TA_UpdateTransform>> _stickets;
    engine::Ref<engine::SceneObject> _normalScreen;
    engine::Ref<engine::SceneObject> _noSticketScreen;
    int _index = 0;
    engine::TweenHandle refill_;
};
