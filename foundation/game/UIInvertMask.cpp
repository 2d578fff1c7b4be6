/*
 * Animates a mask rectangle from full-screen size down onto a target and turns pointer hits away
 * inside that rectangle. Each Show first resets the mask, then stores the disable callback and
 * starts a move and a resize side by side. DisableMask ends the cycle by stopping the tweens,
 * hiding the object and running the stored callback.
 */
#include "foundation/game/UIInvertMask.h"

#include "platform/input/InputSystem.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Ui.h"
#include "platform/uitween/UiTween.h"

namespace {

engine::Vector2 Flat(engine::Vector3 v) {
    return {v.x, v.y};
}

}  // namespace

void UIInvertMask::ResetMask() {
    engine::UiTransform* rect = mask.Get();
    if (rect) {
        // Tweens left from an earlier Show would keep writing over the size and position set
        // below.
        engine::Tween::Kill(rect);
        rect->SetSizeDelta({static_cast<float>(engine::Screen::Width()),
                            static_cast<float>(engine::Screen::Height())});
        rect->SetAnchoredPosition({0, 0});
    }
    GetSceneObject().SetActive(true);
}

void UIInvertMask::Show(engine::UiTransform* target, float displaySpeed, float duration,
                        Callback onComplete, Callback onDisableCallback) {
    duration_ = duration;
    ResetMask();
    onDisable = std::move(onDisableCallback);
    engine::UiTransform* rect = mask.Get();
    // On this exit the object is already active and onComplete is not run, but DisableMask still
    // runs the stored callback.
    if (!rect || !target)
        return;
    if (engine::Image* picture = image.Get()) {
        engine::Ref<engine::Image> targetImage =
            target->GetSceneObject().GetComponent<engine::Image>();
        picture->SetSprite(targetImage ? targetImage->SpriteRef() : engine::Ref<engine::Sprite>());
    }
    // The target's centre, as a point of the mask's parent rect.
    const std::array<engine::Vector3, 4> corners = target->GetWorldCorners();
    // Opposite corners average to the middle of the rectangle, wherever its pivot lies.
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    engine::Vector2 goal = Flat(centre);
    if (engine::Transform* parent = rect->Parent()) {
        goal = Flat(parent->InverseTransformPoint(centre));
        // Shifts the origin from the parent's pivot to its centre: with the centre at x 500, local
        // x 700 becomes 200.
        if (auto* parentRect = dynamic_cast<engine::UiTransform*>(parent))
            goal = goal - parentRect->GetRect().Center();
    }
    // Leaves a margin in proportion to the target: 200 by 100 becomes 230 by 115.
    const engine::Vector2 size = target->GetRect().Size() * 1.15f;
    engine::UiTween::MoveAnchored(*rect, goal, displaySpeed);
    engine::UiTween::SizeDelta(*rect, size, displaySpeed).OnComplete([onComplete] {
        if (onComplete)
            onComplete();
    });
}

void UIInvertMask::Show(engine::Vector3 targetPos, float width, float height, float displaySpeed,
                        float duration, Callback onComplete, Callback onDisableCallback) {
    duration_ = duration;
    ResetMask();
    onDisable = std::move(onDisableCallback);
    engine::UiTransform* rect = mask.Get();
    if (!rect)
        return;
    engine::Tween::Move(*this, *rect, targetPos, displaySpeed);
    // The margin here is fixed: 100 by 60 becomes 120 by 80.
    engine::UiTween::SizeDelta(*rect, engine::Vector2(width + 20, height + 20), displaySpeed)
        .OnComplete([onComplete] {
            if (onComplete)
                onComplete();
        });
}

void UIInvertMask::DisableMask() {
    if (engine::UiTransform* rect = mask.Get())
        engine::Tween::Kill(rect);
    GetSceneObject().SetActive(false);
    // Emptied before the call, so the callback can call Show and store a new one without losing
    // it, and a second DisableMask runs nothing.
    Callback callback = std::move(onDisable);
    onDisable = {};
    if (callback)
        callback();
}

bool UIInvertMask::IsRaycastLocationValid(engine::Vector2 screenPoint,
                                          const engine::Camera* eventCamera) {
    engine::UiTransform* rect = mask.Get();
    if (!IsActiveAndEnabled() || !rect)
        return true;
    // Inverted test: a point inside the rectangle gives false, one outside gives true.
    return !engine::UiTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint,
                                                                     eventCamera);
}
