/*
 * Moves, scales and rotates a transform between a start read in Begin and an end worked out from
 * it. Render computes the pose for the elapsed time from those stored values, not from the last
 * frame. Both steps first look the transform up through its token and do nothing if it is gone.
 */
#include "platform/tween/detail/TransformTweens.h"

namespace engine::tween_detail {

Vector3 ReadChannel(const Transform& transform, Channel channel) {
    switch (channel) {
        case Channel::Position:
            return transform.Position();
        case Channel::LocalPosition:
            return transform.LocalPosition();
        case Channel::LocalScale:
            return transform.LocalScale();
    }
    return {};
}

void WriteChannel(Transform& transform, Channel channel, const Vector3& value) {
    switch (channel) {
        case Channel::Position:
            transform.SetPosition(value);
            break;
        case Channel::LocalPosition:
            transform.SetLocalPosition(value);
            break;
        case Channel::LocalScale:
            transform.SetLocalScale(value);
            break;
    }
}

namespace {
Vector3 Masked(Vector3 base, const Vector3& with, int axes) {
    if (axes & kAxisX)
        base.x = with.x;
    if (axes & kAxisY)
        base.y = with.y;
    if (axes & kAxisZ)
        base.z = with.z;
    return base;
}
}  // namespace

MoveTween::MoveTween(Transform& transform, Channel channel, Vector3 endValue, int axes)
    : channel_(channel), axes_(axes), endValue_(endValue) {
    target = transform.Token();
}

void MoveTween::Begin() {
    Transform* tr = LiveTransform(target);
    if (!tr)
        return;
    start_ = ReadChannel(*tr, channel_);
    // Axes outside the mask get an end equal to their start. With relative set, a start of 3 and
    // an endValue_ of 2 end at 5.
    end_ = Masked(start_, relative ? start_ + endValue_ : endValue_, axes_);
}

void MoveTween::Render(double, double toElapsed, bool) {
    Transform* tr = LiveTransform(target);
    if (!tr)
        return;
    const Sample s = SampleAt(toElapsed);
    // The ends use the stored values so that rounding cannot miss them. In between, the cycle
    // number adds whole strides: start 0, end 2, eased 0.5 and cycle 1 give 3.
    Vector3 value = s.atEnd() ? end_
                    : s.atStart()
                        ? start_
                        : start_ + (end_ - start_) * (s.eased + static_cast<float>(s.cycle));
    // Per-axis tweens leave the other axes to whoever else moves the object.
    if (axes_ != kAllAxes)
        value = Masked(ReadChannel(*tr, channel_), value, axes_);
    WriteChannel(*tr, channel_, value);
}

RotateTween::RotateTween(Transform& transform, Vector3 euler, RotateMode mode, bool local)
    : euler_(euler), mode_(mode), local_(local) {
    target = transform.Token();
}

Quaternion RotateTween::Read(const Transform& transform) const {
    return local_ ? transform.LocalRotation() : transform.Rotation();
}

void RotateTween::Begin() {
    Transform* tr = LiveTransform(target);
    if (!tr)
        return;
    // The start is kept in two forms: Fast blends quaternions, while FastBeyond360 needs Euler
    // angles because a quaternion cannot hold full turns.
    startRotation_ = Read(*tr);
    startEuler_ = local_ ? tr->LocalEulerAngles() : tr->EulerAngles();
    // This affects Fast and FastBeyond360; the two axis modes use euler_ directly and add it to
    // the start in any case.
    endEuler_ = relative ? startEuler_ + euler_ : euler_;
    endRotation_ = Quaternion::Euler(endEuler_);
}

void RotateTween::Render(double, double toElapsed, bool) {
    Transform* tr = LiveTransform(target);
    if (!tr)
        return;
    const Sample s = SampleAt(toElapsed);
    const float amount = s.eased + static_cast<float>(s.cycle);
    Quaternion q;
    switch (mode_) {
        case RotateMode::Fast:
            // Incremental cycles of a shortest-way turn would all end at the same orientation.
            q = Quaternion::SlerpUnclamped(startRotation_, endRotation_, s.eased);
            if (s.atEnd())
                q = endRotation_;
            break;
        case RotateMode::FastBeyond360:
            // Angles are blended as plain numbers, so 0 to 720 passes 180 at amount 0.25 and makes
            // two full turns.
            q = Quaternion::Euler(startEuler_ + (endEuler_ - startEuler_) * amount);
            break;
        case RotateMode::WorldAxisAdd:
            // Multiplying on the left turns about the fixed outer axes, which are the parent's
            // when local_ is set; the next case multiplies on the right to turn about the object's
            // own axes.
            q = Quaternion::Euler(euler_ * amount) * startRotation_;
            break;
        case RotateMode::LocalAxisAdd:
            q = startRotation_ * Quaternion::Euler(euler_ * amount);
            break;
    }
    // Every mode writes the stored start here, not one rebuilt from Euler angles.
    if (s.atStart())
        q = startRotation_;
    if (local_) {
        tr->SetLocalRotation(q);
    } else {
        tr->SetRotation(q);
    }
}

}  // namespace engine::tween_detail
