#include "interaction/core/TargetedEventType.h"

const std::vector<std::pair<std::string, TargetedEventType>>& TargetedEventTypeNames() {
    using T = TargetedEventType;
    static const std::vector<std::pair<std::string, TargetedEventType>> names = {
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
    return names;
}

std::string ToString(TargetedEventType type) {
    for (const auto& [name, value] : TargetedEventTypeNames())
        if (value == type)
            return name;
    return std::to_string(static_cast<std::int32_t>(type));
}
