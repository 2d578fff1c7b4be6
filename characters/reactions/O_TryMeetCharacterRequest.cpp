/*
 * Offers the item's request type to a character once per entry onto its body, with _currentTarget
 * marking the body already tried.
 */
#include "characters/reactions/O_TryMeetCharacterRequest.h"

#include "interaction/input/InputState.h"

void O_TryMeetCharacterRequest::OnPlay() {
    InputState* state = InputState::Instance();
    const engine::Ref<InteractiveObjects> target =
        state ? state->_targetInteractiveObject : engine::Ref<InteractiveObjects>();
    if (!target || target->objectID() != InteractiveObjects::kCharacterBodyID) {
        _currentTarget = {};
        return;
    }
    if (target == _currentTarget)
        return;
    _currentTarget = target;
    auto it = _characterDict.find(target);
    // An empty lookup result is stored too, so a body without a Targeted_Character is not searched
    // again.
    if (it == _characterDict.end())
        it = _characterDict.emplace(target, target->GetComponent<Targeted_Character>()).first;
    if (Targeted_Character* character = it->second.Get())
        character->MeetTheRequirements(_requestType);
}
