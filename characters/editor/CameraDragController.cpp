#include "characters/editor/CameraDragController.h"

#include "foundation/game/UIManager.h"

void CameraDragController::MoveTarget(engine::Transform* target) {
    if (!target)
        return;
    if (UIManager* ui = UIManager::Instance(); ui && ui->UIActive(UIType::CharacterCustomPanel))
        return;
    move_.Kill();
    move_ = engine::Tween::MoveX(*this, GetTransform(), target->Position().x, 0.25f);
}
