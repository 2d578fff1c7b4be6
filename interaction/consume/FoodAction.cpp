/*
 * Ties two effects to the component's activation and undoes both on deactivation; either reference
 * may be unset without stopping the other effect.
 */
#include "interaction/consume/FoodAction.h"

#include "interaction/core/InteractiveObjects.h"

void FoodAction::OnActivate() {
    if (Food* food = _food.Get())
        food->canEat = true;
    if (Drag_ShowPoint* showPoint = _showPoint.Get())
        showPoint->AddID(InteractiveObjects::kCharacterHeadID);
}

void FoodAction::OnDeactivate() {
    if (Food* food = _food.Get())
        food->canEat = false;
    if (Drag_ShowPoint* showPoint = _showPoint.Get())
        showPoint->RemoveID(InteractiveObjects::kCharacterHeadID);
}
