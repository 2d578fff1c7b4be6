#include "foundation/framework/comp/UIElement.h"

#include "platform/tween/Tween.h"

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

// Ends a tween when the routine holding this ends or is stopped (a later request, or the
// panel's object going inactive), so a stopped animation never goes on by itself.
struct TweenScope {
    engine::TweenHandle tween;
    ~TweenScope() { tween.Kill(); }
};

// Waits until d unscaled seconds have been counted, frame by frame, counting this frame's time
// at once: the panel's timing, step for step.
engine::Routine HoldUnscaled(float d) {
    float elapsed = engine::Time::UnscaledDeltaTime();
    while (elapsed < d) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::UnscaledDeltaTime();
    }
    co_await engine::NextFrame{};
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

engine::TweenHandle UIElement::ScaleBase(engine::Vector3 from, engine::Vector3 to, float d) {
    // The first step is taken at once with this frame's time; the tween draws the rest of the
    // same straight line.
    const float head = engine::Time::UnscaledDeltaTime();
    SetBaseScale(Lerp(from, to, engine::MathUtil::Clamp01(head / d)));
    engine::SceneObject* base = _baseUI.Get();
    if (!base || head >= d)
        return {};
    return engine::Tween::Scale(*this, base->GetTransform(), to, d - head)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true);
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
        TweenScope scale{ScaleBase(engine::Vector3::Zero(), engine::Vector3::One(), d)};
        co_await HoldUnscaled(d);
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
        TweenScope scale{ScaleBase(start, engine::Vector3::Zero(), d)};
        co_await HoldUnscaled(d);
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
