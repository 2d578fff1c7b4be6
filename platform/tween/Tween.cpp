#include "platform/tween/Tween.h"

#include "platform/tween/detail/PathTween.h"
#include "platform/tween/detail/SequenceTween.h"
#include "platform/tween/detail/ShakeTween.h"
#include "platform/tween/detail/TransformTweens.h"

namespace engine {
namespace {

using tween_detail::Channel;

TweenModule& Module() {
    return Engine::Current().GetModule<TweenModule>();
}

float Seconds(float duration) {
    return duration > 0 ? duration : 0;
}

TweenHandle Pose(Transform& transform, Channel channel, Vector3 to, int axes, float duration) {
    auto core = std::make_shared<tween_detail::MoveTween>(transform, channel, to, axes);
    core->duration = Seconds(duration);
    return Module().Add(std::move(core));
}

TweenHandle Shake(Transform& transform, tween_detail::ShakeChannel channel, float duration,
                  Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    auto core = std::make_shared<tween_detail::ShakeTween>(
        transform, channel, tween_detail::ShakeSettings{strength, vibrato, randomness, fadeOut});
    core->duration = Seconds(duration);
    return Module().Add(std::move(core));
}

TweenHandle Rotation(Transform& transform, Vector3 euler, float duration, RotateMode mode,
                     bool local) {
    auto core = std::make_shared<tween_detail::RotateTween>(transform, euler, mode, local);
    core->duration = Seconds(duration);
    return Module().Add(std::move(core));
}

TweenHandle PathOf(Transform& transform, std::vector<Vector3> waypoints, float duration,
                   PathType type, int resolution, bool local) {
    auto core = std::make_shared<tween_detail::PathTween>(transform, std::move(waypoints), type,
                                                          resolution, local);
    core->duration = Seconds(duration);
    return Module().Add(std::move(core));
}

constexpr int kX = tween_detail::kAxisX, kY = tween_detail::kAxisY, kZ = tween_detail::kAxisZ,
              kAll = tween_detail::kAllAxes;

}  // namespace

TweenHandle Tween::Move(Transform& t, Vector3 to, float d) {
    return Pose(t, Channel::Position, to, kAll, d);
}
TweenHandle Tween::MoveX(Transform& t, float to, float d) {
    return Pose(t, Channel::Position, {to, 0, 0}, kX, d);
}
TweenHandle Tween::MoveY(Transform& t, float to, float d) {
    return Pose(t, Channel::Position, {0, to, 0}, kY, d);
}
TweenHandle Tween::MoveZ(Transform& t, float to, float d) {
    return Pose(t, Channel::Position, {0, 0, to}, kZ, d);
}
TweenHandle Tween::LocalMove(Transform& t, Vector3 to, float d) {
    return Pose(t, Channel::LocalPosition, to, kAll, d);
}
TweenHandle Tween::LocalMoveX(Transform& t, float to, float d) {
    return Pose(t, Channel::LocalPosition, {to, 0, 0}, kX, d);
}
TweenHandle Tween::LocalMoveY(Transform& t, float to, float d) {
    return Pose(t, Channel::LocalPosition, {0, to, 0}, kY, d);
}
TweenHandle Tween::LocalMoveZ(Transform& t, float to, float d) {
    return Pose(t, Channel::LocalPosition, {0, 0, to}, kZ, d);
}

TweenHandle Tween::Rotate(Transform& t, Vector3 euler, float d, RotateMode mode) {
    return Rotation(t, euler, d, mode, false);
}
TweenHandle Tween::LocalRotate(Transform& t, Vector3 euler, float d, RotateMode mode) {
    return Rotation(t, euler, d, mode, true);
}

TweenHandle Tween::Scale(Transform& t, Vector3 to, float d) {
    return Pose(t, Channel::LocalScale, to, kAll, d);
}
TweenHandle Tween::Scale(Transform& t, float to, float d) {
    return Pose(t, Channel::LocalScale, {to, to, to}, kAll, d);
}
TweenHandle Tween::ScaleX(Transform& t, float to, float d) {
    return Pose(t, Channel::LocalScale, {to, 0, 0}, kX, d);
}
TweenHandle Tween::ScaleY(Transform& t, float to, float d) {
    return Pose(t, Channel::LocalScale, {0, to, 0}, kY, d);
}
TweenHandle Tween::ScaleZ(Transform& t, float to, float d) {
    return Pose(t, Channel::LocalScale, {0, 0, to}, kZ, d);
}

TweenHandle Tween::ShakePosition(Transform& t, float d, Vector3 strength, int vibrato,
                                 float randomness, bool fadeOut) {
    return Shake(t, tween_detail::ShakeChannel::LocalPosition, d, strength, vibrato, randomness,
                 fadeOut);
}
TweenHandle Tween::ShakePosition(Transform& t, float d, float strength, int vibrato,
                                 float randomness, bool fadeOut) {
    return ShakePosition(t, d, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
TweenHandle Tween::ShakeRotation(Transform& t, float d, Vector3 strength, int vibrato,
                                 float randomness, bool fadeOut) {
    return Shake(t, tween_detail::ShakeChannel::LocalRotation, d, strength, vibrato, randomness,
                 fadeOut);
}
TweenHandle Tween::ShakeScale(Transform& t, float d, Vector3 strength, int vibrato,
                              float randomness, bool fadeOut) {
    return Shake(t, tween_detail::ShakeChannel::LocalScale, d, strength, vibrato, randomness,
                 fadeOut);
}

TweenHandle Tween::Path(Transform& t, std::vector<Vector3> waypoints, float d, PathType type,
                        int resolution) {
    return PathOf(t, std::move(waypoints), d, type, resolution, false);
}
TweenHandle Tween::LocalPath(Transform& t, std::vector<Vector3> waypoints, float d, PathType type,
                             int resolution) {
    return PathOf(t, std::move(waypoints), d, type, resolution, true);
}

TweenHandle Tween::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter,
                           float alpha, float duration, const Object* target) {
    auto get = [getter] { return getter().a; };
    auto set = [getter, setter](float a) {
        Color c = getter();
        c.a = a;
        setter(c);
    };
    return To(get, set, alpha, duration, target);
}

TweenHandle Tween::DelayedCall(float seconds, std::function<void()> fn, bool unscaled) {
    // An empty sequence that lasts `seconds`: nothing to animate, on-complete is the call.
    auto core = std::make_shared<tween_detail::SequenceTween>();
    core->AppendInterval(Seconds(seconds));
    core->unscaled = unscaled;
    core->Callbacks().onComplete = std::move(fn);
    return Module().Add(std::move(core));
}

SequenceHandle Tween::Sequence() {
    auto core = std::make_shared<tween_detail::SequenceTween>();
    Module().Add(core);
    return SequenceHandle(core);
}

int Tween::Kill(const Object* target, bool complete) {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetModule<TweenModule>().KillTarget(target, complete) : 0;
}

int Tween::KillAll(bool complete) {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetModule<TweenModule>().KillAll(complete) : 0;
}

bool Tween::IsTweening(const Object* target) {
    Engine* engine = Engine::TryCurrent();
    return engine && engine->GetModule<TweenModule>().IsTweening(target);
}

TweenHandle Tween::Start(std::shared_ptr<tween_detail::TweenCore> core, float duration,
                         const Object* target) {
    core->duration = Seconds(duration);
    if (target)
        core->target = target->Token();
    return Module().Add(std::move(core));
}

}  // namespace engine
