#include "town/bar/CharacterBarSystem.h"

#include "interaction/core/InteractiveObjects.h"
#include "interaction/input/InputState.h"

void CharacterBarSystem::CharacterPutIn(engine::Vector2 screenPosition) {
    ++putInCount_;
    lastPutIn_ = screenPosition;
    auto state = InputState::Instance();
    if (!state)
        return;
    if (auto held = state->currentHoldObject())
        held->GetSceneObject().SetActive(false);
}
