#include "foundation/game/UIManager.h"

bool UIManager::UIActive(UIType type) const {
    (void)type;
    return false;
}

void UIManager::ShowUI(UIType type, std::function<void()> beforeAction,
                       std::function<void()> afterAction, float duration) {
    (void)type;
    (void)beforeAction;
    (void)afterAction;
    (void)duration;
}

void UIManager::UpdateResourceUI(bool quickUpdate) {
    (void)quickUpdate;
}
