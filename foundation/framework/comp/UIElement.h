#pragma once
// UIElement: an interface panel that opens by growing from scale 0 to 1 and closes by shrinking
// from its current scale to 0, in unscaled time (so panels animate while the game is paused).
// The scale is a linear tween; a routine holds the panel's timing (the first step is taken in
// the frame of the request, the after-actions run on the frame after the scale arrived) and
// ends the tween when it is stopped.
//
// The panel's visibility is the own active flag of _baseUI. The routines run on this component,
// so keep the UIElement on an object that stays active (the panel's root, with _baseUI a child).
// At most one routine runs: every ShowUI or HideUI stops the running one, whose remaining steps
// and after-actions never run (the latest request wins).
//
// Forms: the instant hide, HideUI() without arguments, is HideUIInstant(); the animated
// HideUI keeps the name. ShouUI keeps its spelling.

#include <functional>
#include <vector>

#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Ui.h"

namespace Tessik::Comp {

/// An animated panel.
class UIElement : public engine::Component {
  public:
    using Action = std::function<void()>;

    /// Opens the panel: scale 0 to 1 over duration unscaled seconds (< 0: the default, 0.25 s).
    void ShowUI(Action beforeAction = {}, Action afterAction = {}, float duration = -1);
    /// Closes the panel: current scale to 0 over duration (< 0: the default, 0.25 s); at once,
    /// actions included, when the panel is hidden already.
    void HideUI(Action beforeAction = {}, Action afterAction = {}, float duration = -1);
    /// Whether the panel is shown (_baseUI's own active flag; false without a _baseUI).
    bool UIActive() const;
    /// Shows the panel at once at scale one: no routine, no actions, no backdrop.
    void ShouUI();
    /// Hides the panel at once: no routine, no actions, no backdrop change.
    void HideUIInstant();
    /// True while a show or hide routine runs.
    bool IsAnimating() const { return _uiAnimationRoutine.IsRunning(); }

    /// First frame: wires the show and hide buttons.
    void OnFirstFrame() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_blurOverlay", _blurOverlay);
        v("_baseUI", _baseUI);
        v("_defaultShowDuration", _defaultShowDuration);
        v("_defaultHideDuration", _defaultHideDuration);
        v("_showBtn", _showBtn);
        v("_hideBtn", _hideBtn);
        v("_beforeShowAction", _beforeShowAction);
        v("_afterShowAction", _afterShowAction);
        v("_beforeHideAction", _beforeHideAction);
        v("_afterHideAction", _afterHideAction);
    }
    /// Methods callable by name (designer-bound events).
    template <class V>
    void VisitMethods(V& v) {
        v("ShowUI", &UIElement::ShowDefault);
        v("HideUI", &UIElement::HideDefault);
        v("ShouUI", &UIElement::ShouUI);
        v("HideUIInstant", &UIElement::HideUIInstant);
    }

  private:
    void ShowDefault() { ShowUI(); }
    void HideDefault() { HideUI(); }
    void StopAnimation();
    engine::Routine ShowRoutine(Action beforeAction, Action afterAction, float duration);
    engine::Routine HideRoutine(Action beforeAction, Action afterAction, float duration);
    void SetBaseScale(engine::Vector3 scale);
    /// Starts the linear unscaled scale tween of _baseUI, its first step taken at once.
    engine::TweenHandle ScaleBase(engine::Vector3 from, engine::Vector3 to, float d);

    engine::Ref<engine::SceneObject> _blurOverlay;
    engine::Ref<engine::SceneObject> _baseUI;
    float _defaultShowDuration = 0.25f;
    float _defaultHideDuration = 0.25f;
    std::vector<engine::Ref<engine::Button>> _showBtn;
    std::vector<engine::Ref<engine::Button>> _hideBtn;
    engine::Event<> _beforeShowAction;
    engine::Event<> _afterShowAction;
    engine::Event<> _beforeHideAction;
    engine::Event<> _afterHideAction;
    engine::RoutineHandle _uiAnimationRoutine;
};

}  // namespace Tessik::Comp
