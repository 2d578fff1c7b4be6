#pragma once
// The tutorial's animations: what a step plays once its delay is over. TutAnimation is the
// abstract piece; TutMove moves an object onto a target, TutPath walks a hand along waypoints,
// TutScale and TutSizeDelta pulse a scale or a UI size, TutShowUI opens a HUD panel. An animation
// that becomes inactive (its step finished, its scene closing) stops its tweens.

#include <vector>

#include "foundation/game/UIType.h"
#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Ui.h"

class TutSkeletonAnim;

/// One piece of a tutorial step's animation.
class TutAnimation : public engine::Component {
  public:
    /// Starts the animation.
    virtual void Play() = 0;
};

/// Moves _mainPos onto _target's world position, then calls _callback.
class TutMove : public TutAnimation {
  public:
    /// Tweens _mainPos to _target over _duration (default ease); on arrival logs "TUT Next Step"
    /// and invokes _callback.
    void Play() override;
    /// Kills _mainPos's tweens.
    void OnDeactivate() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_mainPos", _mainPos);
        v("_target", _target);
        v("_duration", _duration);
        v("_callback", _callback);
    }

    /// Methods callable by name (a designer-bound event may start it).
    template <class V>
    void VisitMethods(V& v) {
        v("Play", &TutMove::Play);
    }

  private:
    engine::Ref<engine::Transform> _mainPos;
    engine::Ref<engine::Transform> _target;
    float _duration = 0;
    engine::Event<> _callback;
};

/// Walks target through the world positions of _transList, pausing at each.
class TutPath : public TutAnimation {
  public:
    /// First frame: takes the waypoints from _transList's world positions.
    void OnFirstFrame() override;
    /// Restarts the walk: each waypoint in moveDuration seconds (linear), skeletonAnim's next
    /// clip, a pause of pauseDuration; endless with _loopType when _loop; callback at the end.
    void Play() override;
    /// Kills the walk.
    void OnDeactivate() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_loop", _loop);
        v("_loopType", _loopType);
        v("_transList", _transList);
        v("target", target);
        v("moveDuration", moveDuration);
        v("pauseDuration", pauseDuration);
        v("skeletonAnim", skeletonAnim);
        v("callback", callback);
    }

    /// Methods callable by name (a designer-bound event may start it).
    template <class V>
    void VisitMethods(V& v) {
        v("Play", &TutPath::Play);
    }

  private:
    void TakeWaypoints();

    bool _loop = false;
    engine::LoopType _loopType = engine::LoopType::Yoyo;
    std::vector<engine::Ref<engine::Transform>> _transList;
    engine::Ref<engine::Transform> target;
    float moveDuration = 1;
    float pauseDuration = 0.5f;
    engine::Ref<TutSkeletonAnim> skeletonAnim;
    engine::Event<> callback;
    std::vector<engine::Vector3> waypoints_;
    bool waypointsTaken_ = false;
    engine::TweenHandle sequence_;
};

/// Tweens target's uniform scale.
class TutScale : public TutAnimation {
  public:
    /// Scales target to scale over duration.
    void Play() override;
    /// Kills target's tweens.
    void OnDeactivate() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("target", target);
        v("duration", duration);
        v("scale", scale);
    }

    /// Methods callable by name (a designer-bound event may start it).
    template <class V>
    void VisitMethods(V& v) {
        v("Play", &TutScale::Play);
    }

  private:
    engine::Ref<engine::Transform> target;
    float duration = 0;
    float scale = 1;
};

/// Tweens the UI size of a rectangle.
class TutSizeDelta : public TutAnimation {
  public:
    /// Sizes _rectTransform to _size over _duration.
    void Play() override;
    /// Kills the rectangle's tweens.
    void OnDeactivate() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_rectTransform", _rectTransform);
        v("_size", _size);
        v("_duration", _duration);
    }

    /// Methods callable by name (a designer-bound event may start it).
    template <class V>
    void VisitMethods(V& v) {
        v("Play", &TutSizeDelta::Play);
    }

  private:
    engine::Ref<engine::UiTransform> _rectTransform;
    engine::Vector2 _size;
    float _duration = 0;
};

/// Opens a HUD panel.
class TutShowUI : public TutAnimation {
  public:
    /// Shows the panel uiType.
    void Play() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("uiType", uiType);
    }

    /// Methods callable by name (a designer-bound event may start it).
    template <class V>
    void VisitMethods(V& v) {
        v("Play", &TutShowUI::Play);
    }

  private:
    UIType uiType = UIType::HomeResetBtn;
};
