/*
 * Ties the event values to their text names through one constant table, which EnumNames exposes to
 * the engine's enum helpers.
 */
#include "interaction/core/TargetedEventType.h"

namespace {

using T = TargetedEventType;
// Rows follow the numeric order, from None at 0 to DisableTargetObject at 30. The compiler does
// not check that every value has a row, so a new enumerator must be added here by hand as well.
constexpr engine::EnumName<TargetedEventType> kNames[] = {
    {"None", T::None},
    {"GetNewParent", T::GetNewParent},
    {"NewChild", T::NewChild},
    {"ResetChild", T::ResetChild},
    {"GetChildBase", T::GetChildBase},
    {"EnableTargetObject", T::EnableTargetObject},
    {"GetOffsetObjectHeld", T::GetOffsetObjectHeld},
    {"GetCharacter", T::GetCharacter},
    {"CharacterDrop", T::CharacterDrop},
    {"SpawnObject", T::SpawnObject},
    {"GetMainAnimType", T::GetMainAnimType},
    {"GetAnimGroupID", T::GetAnimGroupID},
    {"GetTargetInterObjectAnim", T::GetTargetInterObjectAnim},
    {"GetHandType", T::GetHandType},
    {"PlayTweenAnim", T::PlayTweenAnim},
    {"ShowPoint", T::ShowPoint},
    {"HidePoint", T::HidePoint},
    {"MultiGetNewParent", T::MultiGetNewParent},
    {"GetEmptyCountPoint", T::GetEmptyCountPoint},
    {"CheckCashRegister", T::CheckCashRegister},
    {"PlayAnimation", T::PlayAnimation},
    {"StopAnimation", T::StopAnimation},
    {"DropPlayParticle", T::DropPlayParticle},
    {"SwitchMaterial", T::SwitchMaterial},
    {"SetMaterial", T::SetMaterial},
    {"GetMannequin", T::GetMannequin},
    {"DragStopParticle", T::DragStopParticle},
    {"SetParentAndPlayAnimation", T::SetParentAndPlayAnimation},
    {"MeetRequest", T::MeetRequest},
    {"GetIgnoreRequest", T::GetIgnoreRequest},
    {"DisableTargetObject", T::DisableTargetObject},
};

}  // namespace

// The unnamed argument only selects this overload by its type; its value is ignored. The returned
// span views static storage, so it stays valid after the call.
std::span<const engine::EnumName<TargetedEventType>> EnumNames(TargetedEventType) {
    return kNames;
}

std::string ToString(TargetedEventType type) {
    return engine::EnumText(type);
}
