/*
 * Turns the public tween calls into tween cores and hands them to the engine's TweenModule. The
 * transform forms pass through a small helper that builds the matching core, then through Started,
 * which checks the owner and fills in the shared fields. Value tweens come in through Start, while
 * delayed calls and sequences build a SequenceTween themselves. The kill and query calls go to the
 * module directly and accept that there may be no engine.
 */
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
    // Negative durations become 0, and so does NaN, because its comparison is false.
    return duration > 0 ? duration : 0;
}

// Starts a transform tween bound to its owner (its target, the transform, was set by the core).
TweenHandle Started(const Owner& owner, std::shared_ptr<tween_detail::TweenCore> core,
                    float duration) {
    // The core already exists at this point; for a dead owner it is simply released and the caller
    // gets an empty handle.
    if (!owner.CheckAlive("Tween"))
        return {};
    // The fields are set before the move below, after which core no longer points to the tween.
    core->duration = Seconds(duration);
    core->owner = owner.Token();
    return Module().Add(std::move(core));
}

// Serves both moves and scales, as they differ just in the channel and the axis mask.
TweenHandle Pose(const Owner& owner, Transform& transform, Channel channel, Vector3 to, int axes,
                 float duration) {
    auto core = std::make_shared<tween_detail::MoveTween>(transform, channel, to, axes);
    return Started(owner, std::move(core), duration);
}

TweenHandle Shake(const Owner& owner, Transform& transform, tween_detail::ShakeChannel channel,
                  float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    auto core = std::make_shared<tween_detail::ShakeTween>(
        transform, channel, tween_detail::ShakeSettings{strength, vibrato, randomness, fadeOut});
    return Started(owner, std::move(core), duration);
}

TweenHandle Rotation(const Owner& owner, Transform& transform, Vector3 euler, float duration,
                     RotateMode mode, bool local) {
    auto core = std::make_shared<tween_detail::RotateTween>(transform, euler, mode, local);
    return Started(owner, std::move(core), duration);
}

TweenHandle PathOf(const Owner& owner, Transform& transform, std::vector<Vector3> waypoints,
                   float duration, PathType type, int resolution, bool local) {
    auto core = std::make_shared<tween_detail::PathTween>(transform, std::move(waypoints), type,
                                                          resolution, local);
    return Started(owner, std::move(core), duration);
}

// Short names for the axis masks, used by the one-line forms below.
constexpr int kX = tween_detail::kAxisX, kY = tween_detail::kAxisY, kZ = tween_detail::kAxisZ,
              kAll = tween_detail::kAllAxes;

}  // namespace

TweenHandle Tween::Move(Owner o, Transform& t, Vector3 to, float d) {
    return Pose(o, t, Channel::Position, to, kAll, d);
}
TweenHandle Tween::MoveX(Owner o, Transform& t, float to, float d) {
    // The zeros are placeholders: the kX mask makes MoveTween ignore y and z. The other
    // single-axis forms work the same way.
    return Pose(o, t, Channel::Position, {to, 0, 0}, kX, d);
}
TweenHandle Tween::MoveY(Owner o, Transform& t, float to, float d) {
    return Pose(o, t, Channel::Position, {0, to, 0}, kY, d);
}
TweenHandle Tween::MoveZ(Owner o, Transform& t, float to, float d) {
    return Pose(o, t, Channel::Position, {0, 0, to}, kZ, d);
}
TweenHandle Tween::LocalMove(Owner o, Transform& t, Vector3 to, float d) {
    return Pose(o, t, Channel::LocalPosition, to, kAll, d);
}
TweenHandle Tween::LocalMoveX(Owner o, Transform& t, float to, float d) {
    return Pose(o, t, Channel::LocalPosition, {to, 0, 0}, kX, d);
}
TweenHandle Tween::LocalMoveY(Owner o, Transform& t, float to, float d) {
    return Pose(o, t, Channel::LocalPosition, {0, to, 0}, kY, d);
}
TweenHandle Tween::LocalMoveZ(Owner o, Transform& t, float to, float d) {
    return Pose(o, t, Channel::LocalPosition, {0, 0, to}, kZ, d);
}

TweenHandle Tween::Rotate(Owner o, Transform& t, Vector3 euler, float d, RotateMode mode) {
    // The last argument picks the space: false reads and writes the world rotation, true the local
    // one.
    return Rotation(o, t, euler, d, mode, false);
}
TweenHandle Tween::LocalRotate(Owner o, Transform& t, Vector3 euler, float d, RotateMode mode) {
    return Rotation(o, t, euler, d, mode, true);
}

TweenHandle Tween::Scale(Owner o, Transform& t, Vector3 to, float d) {
    return Pose(o, t, Channel::LocalScale, to, kAll, d);
}
TweenHandle Tween::Scale(Owner o, Transform& t, float to, float d) {
    // Uniform scaling sets all three axes to the same end value, so a start of (1, 2, 1) loses its
    // proportions on the way.
    return Pose(o, t, Channel::LocalScale, {to, to, to}, kAll, d);
}
TweenHandle Tween::ScaleX(Owner o, Transform& t, float to, float d) {
    return Pose(o, t, Channel::LocalScale, {to, 0, 0}, kX, d);
}
TweenHandle Tween::ScaleY(Owner o, Transform& t, float to, float d) {
    return Pose(o, t, Channel::LocalScale, {0, to, 0}, kY, d);
}
TweenHandle Tween::ScaleZ(Owner o, Transform& t, float to, float d) {
    return Pose(o, t, Channel::LocalScale, {0, 0, to}, kZ, d);
}

TweenHandle Tween::ShakePosition(Owner o, Transform& t, float d, Vector3 strength, int vibrato,
                                 float randomness, bool fadeOut) {
    return Shake(o, t, tween_detail::ShakeChannel::LocalPosition, d, strength, vibrato, randomness,
                 fadeOut);
}
TweenHandle Tween::ShakePosition(Owner o, Transform& t, float d, float strength, int vibrato,
                                 float randomness, bool fadeOut) {
    // Forwards to the vector overload, so both forms share one path.
    return ShakePosition(o, t, d, Vector3(strength, strength, strength), vibrato, randomness,
                         fadeOut);
}
TweenHandle Tween::ShakeRotation(Owner o, Transform& t, float d, Vector3 strength, int vibrato,
                                 float randomness, bool fadeOut) {
    // Here strength is read as Euler degrees, since the offset becomes a rotation applied after
    // the start rotation.
    return Shake(o, t, tween_detail::ShakeChannel::LocalRotation, d, strength, vibrato, randomness,
                 fadeOut);
}
TweenHandle Tween::ShakeScale(Owner o, Transform& t, float d, Vector3 strength, int vibrato,
                              float randomness, bool fadeOut) {
    return Shake(o, t, tween_detail::ShakeChannel::LocalScale, d, strength, vibrato, randomness,
                 fadeOut);
}

TweenHandle Tween::Path(Owner o, Transform& t, std::vector<Vector3> waypoints, float d,
                        PathType type, int resolution) {
    // The waypoints are moved through each layer, so the list is not copied on the way to the
    // core.
    return PathOf(o, t, std::move(waypoints), d, type, resolution, false);
}
TweenHandle Tween::LocalPath(Owner o, Transform& t, std::vector<Vector3> waypoints, float d,
                             PathType type, int resolution) {
    return PathOf(o, t, std::move(waypoints), d, type, resolution, true);
}

TweenHandle Tween::ToAlpha(Owner owner, std::function<Color()> getter,
                           std::function<void(Color)> setter, float alpha, float duration,
                           const Object* target) {
    // Returning a float makes To pick its float tween, so the colour channels are never blended.
    auto get = [getter] { return getter().a; };
    // The colour is read again at each write, so changes that other code makes to red, green or
    // blue during the fade are kept.
    auto set = [getter, setter](float a) {
        Color c = getter();
        c.a = a;
        setter(c);
    };
    // To makes the owner check, so a dead owner is reported under the name Tween.To.
    return To(owner, get, set, alpha, duration, target);
}

TweenHandle Tween::DelayedCall(Owner owner, float seconds, std::function<void()> fn,
                               bool unscaled) {
    if (!owner.CheckAlive("Tween.DelayedCall"))
        return {};
    // An empty sequence that lasts `seconds`: nothing to animate, on-complete is the call.
    auto core = std::make_shared<tween_detail::SequenceTween>();
    // The wait is the sequence's own duration. It must be added before the sequence starts,
    // because CanChange refuses it afterwards.
    core->AppendInterval(Seconds(seconds));
    core->unscaled = unscaled;
    core->owner = owner.Token();
    // With the owner as target too, killing by owner also finds and cancels the pending call.
    core->target = owner.Token();
    core->Callbacks().onComplete = std::move(fn);
    return Module().Add(std::move(core));
}

SequenceHandle Tween::Sequence(Owner owner) {
    if (!owner.CheckAlive("Tween.Sequence"))
        return {};
    auto core = std::make_shared<tween_detail::SequenceTween>();
    core->owner = owner.Token();
    core->target = owner.Token();
    // The pointer is copied here, not moved, because the handle returned below needs it as well.
    // The caller fills the sequence through that handle after it was added, which works as long as
    // it has not started.
    Module().Add(core);
    return SequenceHandle(core);
}

int Tween::Kill(const Object* target, bool complete) {
    // TryCurrent is used in place of Module() so that the call also works with no current engine,
    // for instance during shutdown; it then reports 0 tweens killed.
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetModule<TweenModule>().KillTarget(target, complete) : 0;
}

int Tween::KillAll(bool complete) {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetModule<TweenModule>().KillAll(complete) : 0;
}

bool Tween::IsTweening(const Object* target) {
    Engine* engine = Engine::TryCurrent();
    // Without an engine the answer is false, and the module is not touched.
    return engine && engine->GetModule<TweenModule>().IsTweening(target);
}

// Does not check the owner itself; To does that before it builds the core.
TweenHandle Tween::Start(const Owner& owner, std::shared_ptr<tween_detail::TweenCore> core,
                         float duration, const Object* target) {
    core->duration = Seconds(duration);
    core->owner = owner.Token();
    // A null target leaves the core's target as it was. To passes the owner when the caller gave
    // no target, so its tweens can still be found by a key.
    if (target)
        core->target = target->Token();
    return Module().Add(std::move(core));
}

}  // namespace engine
