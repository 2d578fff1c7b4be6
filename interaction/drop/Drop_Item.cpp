#include "interaction/drop/Drop_Item.h"

#include "characters/character/CharacterReference.h"
#include "characters/character/Targeted_CharacterHand.h"

void Drop_Item::SwapHands(Targeted_CharacterHand& hand) {
    InteractiveObjects* self = GetComponent<InteractiveObjects>().Get();
    CharacterReference* rig = hand.rig();
    // Leave the hand that holds the item now (its record goes with it).
    if (rig) {
        for (HandType other : {HandType::Left, HandType::Right}) {
            std::optional<HandInfor> record = rig->GetHandInfor(other);
            if (other != hand.handType() && record && record->item().Get() == this) {
                rig->ClearHandInfor(other);
                if (Targeted_CharacterHand* from = rig->Hand(other))
                    from->SetNewChild(nullptr);
            }
        }
        rig->SetHandInfor(self, this, hand.handType());
    }
    hand.SetNewChild(self);
    if (engine::Transform* holder = hand.parent().Get())
        GetTransform().SetParent(holder, true);
}
