/*
 * Forwards bound events and touches to the tutorial manager or the HUD, and does nothing there
 * when that singleton is absent.
 */
#include "town/tutorial/TutTriggers.h"

#include "foundation/game/UIManager.h"
#include "platform/input/InputSystem.h"
#include "town/tutorial/TutotialManager.h"

void TutDestroy::DestroyTut() {
    if (TutotialManager* manager = TutotialManager::Instance())
        manager->DestroyTut(_next);
}

void ClickDestroyTut::DestroyTutorial() {
    if (TutotialManager* manager = TutotialManager::Instance())
        manager->DestroyTut(false);
}

// The manager ignores the request unless _tutIndex equals the track's saved index, so a click
// ahead of its turn shows nothing.
void ClickShowTut::ShowTutorial() {
    if (TutotialManager* manager = TutotialManager::Instance())
        manager->ShowTut(_sceneTutorial, _tutIndex, true);
}

void EasyDestroyTut::OnFrame() {
    if (destroy || engine::Input::TouchCount() < 1)
        return;
    // Set before the manager is looked up, so the single use is spent even when there is no
    // manager or no step to finish.
    destroy = true;
    if (TutotialManager* manager = TutotialManager::Instance())
        manager->DestroyTut(false);
}

void TutDisableBlockPanel::DisableBlockPanel() {
    if (UIManager* ui = UIManager::Instance())
        ui->ToggleBlockPanel(false);
}
