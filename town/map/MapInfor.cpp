#include "town/map/MapInfor.h"

#include <algorithm>

#include "characters/character/Targeted_Character.h"
#include "interaction/input/InputState.h"

void MapInfor::OnFirstFrame() {
    if (auto state = InputState::Instance())
        state->characterSetupCompleted = true;
}

float MapInfor::NewYPos(float) const {
    return _maxYPos;
}

CharacterRequestType MapInfor::RandomRequest() const {
    const CharacterRequestType* kind = engine::Random::Pick(_requestTypes);
    return kind ? *kind : CharacterRequestType::None;
}

void MapInfor::AddCharacter(const engine::Ref<Targeted_Character>& character) {
    if (!character ||
        std::find(characters_.begin(), characters_.end(), character) != characters_.end())
        return;
    characters_.push_back(character);
}

void MapInfor::RemoveCharacter(const engine::Ref<Targeted_Character>& character) {
    std::erase(characters_, character);
}
