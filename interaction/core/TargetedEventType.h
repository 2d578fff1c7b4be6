#pragma once
// TargetedEventType: the vocabulary of events and queries between a held object and the object
// under it. Values are stored in designer data as numbers and must never be renumbered.

#include <cstdint>
#include <span>
#include <string>

#include "platform/core/Core.h"

/// An event (sent with TargetedEvent) or a query (CanGetValue / TargetedValue) of a target.
enum class TargetedEventType : std::int32_t {
    None = 0,
    GetNewParent = 1,
    NewChild = 2,
    ResetChild = 3,
    GetChildBase = 4,
    EnableTargetObject = 5,
    GetOffsetObjectHeld = 6,
    GetCharacter = 7,
    CharacterDrop = 8,
    SpawnObject = 9,
    GetMainAnimType = 10,
    GetAnimGroupID = 11,
    GetTargetInterObjectAnim = 12,
    GetHandType = 13,
    PlayTweenAnim = 14,
    ShowPoint = 15,
    HidePoint = 16,
    MultiGetNewParent = 17,
    GetEmptyCountPoint = 18,
    CheckCashRegister = 19,
    PlayAnimation = 20,
    StopAnimation = 21,
    DropPlayParticle = 22,
    SwitchMaterial = 23,
    SetMaterial = 24,
    GetMannequin = 25,
    DragStopParticle = 26,
    SetParentAndPlayAnimation = 27,
    MeetRequest = 28,
    GetIgnoreRequest = 29,
    DisableTargetObject = 30,
};

/// The name table of TargetedEventType: every value with its name, in value order.
std::span<const engine::EnumName<TargetedEventType>> EnumNames(TargetedEventType);
/// The name of a value; the number in decimal for a value outside the list.
std::string ToString(TargetedEventType type);
