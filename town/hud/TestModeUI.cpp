/*
 * Moves the top edge of the main UI by writing the offsetMax of its root rectangle; the first
 * frame and the banner toggle both go through SetTopRight, which warns and changes nothing when
 * the rectangle is missing.
 */
#include "town/hud/TestModeUI.h"

#include "foundation/game/GameManager.h"

void TestModeUI::OnFirstFrame() {
    const GameManager* game = GameManager::Instance();
    if (game && game->testMode)
        SetTopRight({0, 0});
}

void TestModeUI::ToogleBannerArea(bool value) {
    SetTopRight(value ? engine::Vector2(0, -kBannerHeight) : engine::Vector2(0, 0));
}

void TestModeUI::SetTopRight(engine::Vector2 offset) {
    engine::UiTransform* rect = _mainRectUI.Get();
    if (!rect) {
        engine::Debug::LogWarning("TestModeUI: _mainRectUI is missing on " +
                                  GetSceneObject().Name());
        return;
    }
    rect->SetOffsetMax(offset);
}
