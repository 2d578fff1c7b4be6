/*
 * Toggles a list of UI groups between alpha 0 and 1 on click, with the alpha field as the shared
 * state, and removes its own button at the first frame unless a GameManager reports test mode.
 */
#include "town/hud/HideUI.h"

#include "foundation/game/GameManager.h"

void HideUI::OnFirstFrame() {
    const GameManager* game = GameManager::Instance();
    if (!game || !game->testMode)
        GetSceneObject().SetActive(false);
}

void HideUI::OnPointerClick(engine::PointerEventData& eventData) {
    (void)eventData;
    // A saved alpha other than 1 counts as hidden, so the first click then shows the groups.
    const float next = alpha == 1 ? 0.0f : 1.0f;
    for (const engine::Ref<engine::UiGroup>& group : _canvasGroup)
        if (engine::UiGroup* g = group.Get())  // a group gone since is skipped
            g->SetAlpha(next);
    alpha = alpha == 1 ? 0 : 1;
}
