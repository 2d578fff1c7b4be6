#pragma once
// The tween library: animates transforms and any value over time, with easing, loops, delays,
// sequences and delayed calls. Public header of platform/tween.
//
//   Tween::Move(transform, to, 0.25f).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo)
//       .SetDelay(0.2f).SetUpdate(true).OnComplete([] { ... });
//
// Forms: Move, LocalMove and their per-axis forms, Rotate and LocalRotate (with a RotateMode),
// Scale and its axes, ShakePosition/Rotation/Scale, Path and LocalPath (Catmull-Rom), To for any
// value through a getter and setter, DelayedCall (unscaled by default) and Sequence. A handle sets
// ease, loops, delay, relative, unscaled time and the start, update, complete and kill callbacks.
//
// Decisions:
// - The default ease is kDefaultEase (OutQuad), written in Ease.h only. Sequences run their own
//   timeline linearly; the eases of their tweens apply inside each tween.
// - A tween is bound to its target (the transform it moves, or the target given to To): it dies
//   with it, silently, and never touches it once dead. Tween::Kill(target) matches by identity:
//   the transform's tweens are found with the transform, not with its scene object.
// - A plain Kill never runs on-complete; Kill(true) and Complete() do. on-kill runs once when a
//   tween goes (killed or finished), but not when its target died: its callbacks usually belong
//   to the object that died.
// - Start values are read when the delay ends; relative end values are added then.
// - Time: scaled tweens advance by Time::DeltaTime, unscaled ones by Time::UnscaledDeltaTime (so
//   they run at TimeScale 0). A frame with no time for a tween does nothing to it.
// - Incremental loops continue each cycle from the last cycle's end for value, move, scale,
//   path and the Euler/axis rotation modes; for RotateMode::Fast, shakes and sequences they
//   behave as Restart.
// - Exceptions in callbacks, getters and setters are logged through CallGuarded; a throwing getter
//   or setter ends its tween.

#include <functional>
#include <type_traits>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/math/Color.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenModule.h"
#include "platform/tween/TweenTypes.h"
#include "platform/tween/ValueTween.h"

namespace engine {

/// Creates tweens on the current engine's TweenModule; every function returns a handle.
class Tween {
  public:
    /// World position to `to` over duration seconds.
    static TweenHandle Move(Transform& transform, Vector3 to, float duration);
    /// World x (y, z) to a value; the other axes stay free.
    static TweenHandle MoveX(Transform& transform, float to, float duration);
    static TweenHandle MoveY(Transform& transform, float to, float duration);
    static TweenHandle MoveZ(Transform& transform, float to, float duration);
    /// Local position to `to`.
    static TweenHandle LocalMove(Transform& transform, Vector3 to, float duration);
    /// Local x (y, z) to a value.
    static TweenHandle LocalMoveX(Transform& transform, float to, float duration);
    static TweenHandle LocalMoveY(Transform& transform, float to, float duration);
    static TweenHandle LocalMoveZ(Transform& transform, float to, float duration);

    /// World rotation to Euler degrees (Fast: the shortest way; see RotateMode).
    static TweenHandle Rotate(Transform& transform, Vector3 euler, float duration,
                              RotateMode mode = RotateMode::Fast);
    /// Local rotation to Euler degrees.
    static TweenHandle LocalRotate(Transform& transform, Vector3 euler, float duration,
                                   RotateMode mode = RotateMode::Fast);

    /// Local scale to `to`.
    static TweenHandle Scale(Transform& transform, Vector3 to, float duration);
    /// Local scale to (to, to, to).
    static TweenHandle Scale(Transform& transform, float to, float duration);
    /// Local scale x (y, z) to a value.
    static TweenHandle ScaleX(Transform& transform, float to, float duration);
    static TweenHandle ScaleY(Transform& transform, float to, float duration);
    static TweenHandle ScaleZ(Transform& transform, float to, float duration);

    /// Shakes the local position around where it starts and returns there (see ShakeTween.h).
    static TweenHandle ShakePosition(Transform& transform, float duration, Vector3 strength,
                                     int vibrato = 10, float randomness = 90, bool fadeOut = true);
    static TweenHandle ShakePosition(Transform& transform, float duration, float strength = 1,
                                     int vibrato = 10, float randomness = 90, bool fadeOut = true);
    /// Shakes the local rotation (strength in degrees per axis).
    static TweenHandle ShakeRotation(Transform& transform, float duration, Vector3 strength,
                                     int vibrato = 10, float randomness = 90, bool fadeOut = true);
    /// Shakes the local scale.
    static TweenHandle ShakeScale(Transform& transform, float duration, Vector3 strength,
                                  int vibrato = 10, float randomness = 90, bool fadeOut = true);

    /// Moves the world position from where it is through waypoints, at constant speed.
    static TweenHandle Path(Transform& transform, std::vector<Vector3> waypoints, float duration,
                            PathType type = PathType::CatmullRom, int resolution = 10);
    /// The same on the local position.
    static TweenHandle LocalPath(Transform& transform, std::vector<Vector3> waypoints,
                                 float duration, PathType type = PathType::CatmullRom,
                                 int resolution = 10);

    /// Any value through a getter and a setter (float, int, Vector2, Vector3, Color), read at the
    /// start; with a target it is bound to it (dies with it; Kill(target) finds it). Int values
    /// are rounded to the nearest.
    template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
    static TweenHandle To(Getter getter, Setter setter, std::type_identity_t<T> endValue,
                          float duration, const Object* target = nullptr) {
        static_assert(tween_detail::kTweenable<T>,
                      "Tween::To supports float, int, Vector2, Vector3 and Color");
        auto core = std::make_shared<tween_detail::ValueTween<T>>(
            std::function<T()>(std::move(getter)), std::function<void(T)>(std::move(setter)),
            endValue);
        return Start(std::move(core), duration, target);
    }
    /// Only the alpha of a colour reached through a getter and a setter (fades).
    static TweenHandle ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter,
                               float alpha, float duration, const Object* target = nullptr);

    /// Calls fn after seconds (unscaled by default, as the game's delayed calls are); Kill
    /// cancels the call, Complete makes it now.
    static TweenHandle DelayedCall(float seconds, std::function<void()> fn, bool unscaled = true);
    /// A new empty sequence; fill it in the same statement, it starts with the next tween step.
    static SequenceHandle Sequence();

    /// Kills every tween of target (and the sequences holding one); returns how many.
    static int Kill(const Object* target, bool complete = false);
    /// Kills every tween of the current engine; returns how many.
    static int KillAll(bool complete = false);
    /// True while some tween is bound to target.
    static bool IsTweening(const Object* target);
    /// Kill and IsTweening through a handle; safe when the object already died.
    template <class T>
    static int Kill(const Ref<T>& target, bool complete = false) {
        Engine* engine = Engine::TryCurrent();
        return engine ? engine->GetModule<TweenModule>().KillToken(target.Token().get(), complete)
                      : 0;
    }
    template <class T>
    static bool IsTweening(const Ref<T>& target) {
        Engine* engine = Engine::TryCurrent();
        return engine && engine->GetModule<TweenModule>().IsTweeningToken(target.Token().get());
    }

  private:
    static TweenHandle Start(std::shared_ptr<tween_detail::TweenCore> core, float duration,
                             const Object* target);
};

}  // namespace engine
