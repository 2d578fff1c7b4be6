/*
 * Resolves a head to its owning character; any other request yields an empty value.
 */
#include "characters/character/Targeted_CharacterHead.h"

#include "characters/character/Targeted_Character.h"

::TargetedValue Targeted_CharacterHead::GetValue(TargetedEventType type) {
    if (type == TargetedEventType::GetCharacter)
        return _baseChar;
    return {};
}
