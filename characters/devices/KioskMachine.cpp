/*
 * Issues tickets slot by slot, with _index naming the next slot and reaching the slot count when
 * all have been issued. Whether a slot is occupied is read from its transform's children each
 * time, not tracked in a flag. SticketReset only starts the way back: _index keeps its value until
 * the delayed Refill has gone over the slots and sets it to 0.
 */
#include "characters/devices/KioskMachine.h"

#include <string>

#include "interaction/core/InteractiveObjects.h"
#include "interaction/orther/O_ToggleCollider.h"
#include "platform/data/Data.h"

namespace {

/// Whether the slot's object holds a child object.
bool HoldsChild(const engine::Component& slot) {
    return slot.GetTransform().ChildCount() > 0;
}

}  // namespace

void KioskMachine::GetSticket() {
    const int count = static_cast<int>(_stickets.size());
    // At _index 2 the slot to check is 1; at 0 nothing has been issued yet, so there is no
    // previous slot.
    if (_index > 0 && _index <= count) {
        // The ticket issued before is still in its slot.
        const TA_UpdateTransform* previous = _stickets[static_cast<std::size_t>(_index - 1)].Get();
        if (previous && HoldsChild(*previous))
            return;
    }
    if (_index >= count)
        return;
    // A missing slot is reported but still counted, so it cannot block the slots behind it.
    if (TA_UpdateTransform* slot = Slot(_index))
        slot->PlayTween();
    ++_index;
    // With six slots, the call that issues slot 5 raises _index to 6 and switches the screens at
    // once; later calls return early until the refill.
    if (_index == count)
        OutOfSticket();
}

void KioskMachine::OutOfSticket() {
    Show(_normalScreen, false);
    Show(_noSticketScreen, true);
}

void KioskMachine::SticketReset() {
    for (const auto& slot : _stickets)
        if (TA_UpdateTransform* s = slot.Get())
            s->StopTween();
    // Killing the pending call makes a repeated reset restart the 5 seconds and leaves a single
    // Refill to run.
    refill_.Kill();
    refill_ = engine::Tween::DelayedCall(*this, 5, [this] { Refill(); });
}

void KioskMachine::Refill() {
    Show(_normalScreen, true);
    Show(_noSticketScreen, false);
    for (int i = 0; i < kRefillSlots; ++i)
        RefillSlot(i);
    _index = 0;
}

void KioskMachine::RefillSlot(int i) {
    TA_UpdateTransform* slot = Slot(i);
    if (!slot || HoldsChild(*slot))
        return;  // a slot that still holds its ticket gets no second one
    const O_SetParent* sticket = i < static_cast<int>(_sticketTemplate.size())
                                     ? _sticketTemplate[static_cast<std::size_t>(i)].Get()
                                     : nullptr;
    if (!sticket) {
        engine::Debug::LogWarning("KioskMachine: '" + GetSceneObject().Name() +
                                  "' has no _sticketTemplate " + std::to_string(i));
        return;
    }
    O_SetParent* made = engine::Instantiate(*sticket, &slot->GetTransform());
    if (!made)
        return;
    // Without an InteractiveObjects on the slot, the new ticket stays under the slot's transform
    // but is not seated.
    if (auto seat = slot->GetComponent<InteractiveObjects>())
        made->NormalSetParent(*seat);
    else
        engine::Debug::LogWarning("KioskMachine: slot '" + slot->GetSceneObject().Name() +
                                  "' has no InteractiveObjects");
    if (auto colliders = slot->GetComponent<O_ToggleCollider>())
        colliders->OnStop();
}

// An index out of range and an empty reference give the same warning and null, so callers need one
// check.
TA_UpdateTransform* KioskMachine::Slot(int i) const {
    TA_UpdateTransform* slot = i >= 0 && i < static_cast<int>(_stickets.size())
                                   ? _stickets[static_cast<std::size_t>(i)].Get()
                                   : nullptr;
    if (!slot)
        engine::Debug::LogWarning("KioskMachine: '" + GetSceneObject().Name() +
                                  "' has no _stickets " + std::to_string(i));
    return slot;
}

void KioskMachine::Show(const engine::Ref<engine::SceneObject>& screen, bool show) {
    if (engine::SceneObject* s = screen.Get())
        s->SetActive(show);
}
