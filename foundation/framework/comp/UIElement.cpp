#include "foundation/framework/comp/UIElement.h"

namespace Tessik::Comp {

namespace {

// Code actions are game code: a throwing one is logged and the routine goes on, as the
// designer-bound lists do.
void CallAction(const engine::Object* context, const char* name,
                const std::function<void()>& action) {
    if (action)
        engine::CallGuarded(context, name, action);
}

engine::Vector3 Lerp(engine::Vector3 from, engine::Vector3 to, float t) {
    return from + (to - from) * t;
}

}  // namespace

void UIElement::OnFirstFrame() {
    for (const auto& button : _showBtn)
        if (engine::Button* b = button.Get())
            b->OnClick().AddListener(this, [this] { ShowUI(); });
    for (const auto& button : _hideBtn)
        if (engine::Button* b = button.Get())
            b->OnClick().AddListener(this, [this] { HideUI(); });
}

void UIElement::ShowUI(Action beforeAction, Action afterAction, float duration) {
    StopAnimation();
    _uiAnimationRoutine =
        StartRoutine(ShowRoutine(std::move(beforeAction), std::move(afterAction), duration));
}

void UIElement::HideUI(Action beforeAction, Action afterAction, float duration) {
    StopAnimation();
    _uiAnimationRoutine =
        StartRoutine(HideRoutine(std::move(beforeAction), std::move(afterAction), duration));
}

bool UIElement::UIActive() const {
    const engine::SceneObject* base = _baseUI.Get();
    return base && base->ActiveSelf();
}

void UIElement::ShouUI() {
    if (engine::SceneObject* base = _baseUI.Get()) {
        base->SetActive(true);
        base->GetTransform().SetLocalScale(engine::Vector3::One());
    }
}

void UIElement::HideUIInstant() {
    if (engine::SceneObject* base = _baseUI.Get())
        base->SetActive(false);
}

void UIElement::StopAnimation() {
    StopRoutine(_uiAnimationRoutine);
    _uiAnimationRoutine = {};
}

void UIElement::SetBaseScale(engine::Vector3 scale) {
    if (engine::SceneObject* base = _baseUI.Get())
        base->GetTransform().SetLocalScale(scale);
}

engine::Routine UIElement::ShowRoutine(Action beforeAction, Action afterAction, float duration) {
    if (engine::SceneObject* overlay = _blurOverlay.Get())
        overlay->SetActive(true);
    if (engine::SceneObject* base = _baseUI.Get())
        base->SetActive(true);
    // A repeated show restarts from zero.
    SetBaseScale(engine::Vector3::Zero());
    _beforeShowAction.Invoke();
    CallAction(this, "beforeAction", beforeAction);

    const float d = duration >= 0 ? duration : _defaultShowDuration;
    if (d > 0) {
        float elapsed = 0;
        while (elapsed < d) {
            elapsed += engine::Time::UnscaledDeltaTime();
            SetBaseScale(Lerp(engine::Vector3::Zero(), engine::Vector3::One(),
                              engine::MathUtil::Clamp01(elapsed / d)));
            co_await engine::NextFrame{};
        }
    }
    SetBaseScale(engine::Vector3::One());
    _afterShowAction.Invoke();
    CallAction(this, "afterAction", afterAction);
    _uiAnimationRoutine = {};
}

engine::Routine UIElement::HideRoutine(Action beforeAction, Action afterAction, float duration) {
    _beforeHideAction.Invoke();
    CallAction(this, "beforeAction", beforeAction);

    const float d = duration >= 0 ? duration : _defaultHideDuration;
    if (d > 0 && UIActive()) {
        const engine::Vector3 start = _baseUI->GetTransform().LocalScale();
        float elapsed = 0;
        while (elapsed < d) {
            elapsed += engine::Time::UnscaledDeltaTime();
            SetBaseScale(
                Lerp(start, engine::Vector3::Zero(), engine::MathUtil::Clamp01(elapsed / d)));
            co_await engine::NextFrame{};
        }
    }
    SetBaseScale(engine::Vector3::Zero());
    if (engine::SceneObject* base = _baseUI.Get())
        base->SetActive(false);
    if (engine::SceneObject* overlay = _blurOverlay.Get())
        overlay->SetActive(false);
    _afterHideAction.Invoke();
    CallAction(this, "afterAction", afterAction);
    _uiAnimationRoutine = {};
}

}  // namespace Tessik::Comp
