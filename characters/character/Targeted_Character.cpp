#include "characters/character/Targeted_Character.h"

::TargetedValue Targeted_Character::GetValue(TargetedEventType type) {
    if (type == TargetedEventType::GetCharacter)
        return ::TargetedValue(this);
    return {};
}

bool Targeted_Character::CanGetValue(TargetedEventType type) {
    return type == TargetedEventType::GetCharacter;
}
