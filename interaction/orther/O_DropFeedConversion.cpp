/*
 * Connects the released item and the target under the pointer with the scene's conversion table.
 * CanDropConversion answers whether the pair converts, and OnPlay asks the table to make the
 * result. Each reads the target from InputState anew, and OnPlay itself tests neither the lock nor
 * the pair.
 */
#include "interaction/orther/O_DropFeedConversion.h"

#include "characters/devices/FeedConversionManagement.h"
#include "interaction/core/InteractiveObjects.h"
#include "interaction/input/InputState.h"

bool O_DropFeedConversion::CanDropConversion() {
    const InputState* state = InputState::Instance();
    InteractiveObjects* target = state ? state->_targetInteractiveObject.Get() : nullptr;
    // A missing or locked target ends here without a log, so the logged false below means that the
    // table is missing or refused the pair.
    if (!target || !target->Unlocked())
        return false;
    FeedConversionManagement* table = FeedConversionManagement::Instance();
    InteractiveObjects* self = GetComponent<InteractiveObjects>().Get();
    const std::string& name = target->GetSceneObject().Name();
    if (table && table->CanDropConversion(self, target)) {
        engine::Debug::Log("CanDropConversion: true for target: " + name);
        return true;
    }
    engine::Debug::Log("CanDropConversion: false for target: " + name);
    return false;
}

void O_DropFeedConversion::OnPlay() {
    engine::Debug::Log("O_DropFeedConversion: OnPlay called for object: " +
                       GetSceneObject().Name());
    const InputState* state = InputState::Instance();
    InteractiveObjects* target = state ? state->_targetInteractiveObject.Get() : nullptr;
    FeedConversionManagement* table = FeedConversionManagement::Instance();
    InteractiveObjects* self = GetComponent<InteractiveObjects>().Get();
    if (!target || !table)
        return;
    engine::Debug::Log("O_DropFeedConversion: Attempting to drop conversion for target: " +
                       target->GetSceneObject().Name());
    // InstanceObject takes the item by reference, so a null self has to stop here.
    if (!self) {
        engine::Debug::LogWarning("O_DropFeedConversion: '" + GetSceneObject().Name() +
                                  "' has no InteractiveObjects");
        return;
    }
    // The offset depends on the target's id alone: with an entry for id 7, a target of id 7 gets
    // that offset whichever item is released.
    table->InstanceObject(*self, *target, _dropPositions.GetValueByKey(target->objectID()));
}
