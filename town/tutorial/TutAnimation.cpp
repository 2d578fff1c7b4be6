/*
 * Starts and stops the tweens behind the tutorial's animation pieces. Each Play resolves what it
 * needs first and logs a warning instead of acting when that is gone. TutPath keeps a handle and
 * stored positions because it builds a whole sequence; the other tweening pieces kill through the
 * object they animate.
 */
#include "town/tutorial/TutAnimation.h"

#include <string>

#include "foundation/game/UIManager.h"
#include "platform/uitween/UiTween.h"
#include "town/tutorial/TutSkeletonAnim.h"

namespace {

void Missing(const engine::Component& c, const char* type, const char* field) {
    engine::Debug::LogWarning(std::string(type) + ": " + field + " is missing on " +
                              c.GetSceneObject().Name());
}

}  // namespace

void TutMove::Play() {
    engine::Transform* moved = _mainPos.Get();
    engine::Transform* goal = _target.Get();
    if (!moved || !goal) {
        // Names one field only: with both references gone, the warning reports _mainPos.
        Missing(*this, "TutMove", moved ? "_target" : "_mainPos");
        return;
    }
    // The goal's position is read once, here, so the tween heads for where _target stood at this
    // call even if it moves later.
    engine::Tween::Move(*this, *moved, goal->Position(), _duration).OnComplete([this] {
        engine::Debug::Log("TUT Next Step");
        _callback.Invoke();
    });
}

void TutMove::OnDeactivate() {
    engine::Tween::Kill(_mainPos);
}

// Copies positions, so points that move afterwards do not change the walk. OnFirstFrame takes them
// again even after an early Play, hence the clear at the start.
void TutPath::TakeWaypoints() {
    waypoints_.clear();
    for (const engine::Ref<engine::Transform>& point : _transList)
        if (const engine::Transform* t = point.Get())  // a waypoint gone is left out
            waypoints_.push_back(t->Position());
    waypointsTaken_ = true;
}

void TutPath::OnFirstFrame() {
    TakeWaypoints();
}

void TutPath::Play() {
    // A step may play before this component's first frame.
    if (!waypointsTaken_)
        TakeWaypoints();
    // Two live walks would pull the same transform at once, so the old one is killed first, even
    // if the target check below then prevents a new one.
    if (sequence_.IsActive())
        sequence_.Kill();
    engine::Transform* walker = target.Get();
    if (!walker) {
        Missing(*this, "TutPath", "target");
        return;
    }
    engine::SequenceHandle walk = engine::Tween::Sequence(*this);
    // Each waypoint adds a move, a clip and a pause, in that order. With moveDuration 1 and
    // pauseDuration 0.5, three waypoints take 3 * 1.5 = 4.5 seconds a pass.
    for (const engine::Vector3& point : waypoints_) {
        walk.Append(
            engine::Tween::Move(*this, *walker, point, moveDuration).SetEase(engine::Ease::Linear));
        walk.AppendCallback([this] {
            if (TutSkeletonAnim* skeleton = skeletonAnim.Get())
                skeleton->PlayAnim();
        });
        walk.AppendInterval(pauseDuration);
    }
    if (_loop)
        walk.SetLoops(-1, _loopType);
    // A looping walk has no end, so this is reached only with _loop off.
    walk.OnComplete([this] { callback.Invoke(); });
    sequence_ = walk;
}

void TutPath::OnDeactivate() {
    if (sequence_.IsActive())
        sequence_.Kill();
}

void TutScale::Play() {
    engine::Transform* t = target.Get();
    if (!t) {
        Missing(*this, "TutScale", "target");
        return;
    }
    engine::Tween::Scale(*this, *t, scale, duration);
}

void TutScale::OnDeactivate() {
    engine::Tween::Kill(target);
}

void TutSizeDelta::Play() {
    engine::UiTransform* rect = _rectTransform.Get();
    if (!rect) {
        Missing(*this, "TutSizeDelta", "_rectTransform");
        return;
    }
    engine::UiTween::SizeDelta(*rect, _size, _duration);
}

void TutSizeDelta::OnDeactivate() {
    engine::Tween::Kill(_rectTransform);
}

void TutShowUI::Play() {
    if (UIManager* ui = UIManager::Instance())
        ui->ShowUI(uiType);
    else
        engine::Debug::LogWarning("TutShowUI: no UIManager for " + GetSceneObject().Name());
}
