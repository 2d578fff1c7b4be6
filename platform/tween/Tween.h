#pragma once
// The tween library: animates transforms and any value over time, with easing, loops, delays,
// sequences and delayed calls. Public header of platform/tween.
//
//   Tween::Move(*this, transform, to, 0.25f).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo)
//       .SetDelay(0.2f).SetUpdate(true).OnComplete([this] { ... });
//
// Forms: Move, LocalMove and their per-axis forms, Rotate and LocalRotate (with a RotateMode),
// Scale and its axes, ShakePosition/Rotation/Scale, Path and LocalPath (Catmull-Rom), To for any
// value through a getter and setter, DelayedCall (unscaled by default) and Sequence. A handle sets
// ease, loops, delay, relative, unscaled time and the start, update, complete and kill callbacks.
//
// Decisions:
// - The default ease is kDefaultEase (OutQuad), written in Ease.h only. Sequences run their own
//   timeline linearly; the eases of their tweens apply inside each tween.
// - Every tween, sequence and delayed call has an owner, the first argument of every form: the
//   component (or scene object) whose callbacks and captures it runs. Once the owner died it stops
//   without a call, also in the middle of a step (a callback that destroys the owner at once ends
//   the tween there); nothing of a dead owner ever runs. A dead owner starts nothing: the form logs
//   an error and returns a none handle.
// - A tween is also bound to its target (the transform it moves, or the target given to To): it
//   dies with it, silently, and never touches it once dead. Tween::Kill(target) matches by
//   identity; killing by scene object also kills the tweens keyed by its transform and its
//   components.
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
#include "platform/core/Owner.h"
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
    static TweenHandle Move(Owner owner, Transform& transform, Vector3 to, float duration);
    /// World x to a value; the other axes stay free.
    static TweenHandle MoveX(Owner owner, Transform& transform, float to, float duration);
    /// World y to a value; the other axes stay free.
    static TweenHandle MoveY(Owner owner, Transform& transform, float to, float duration);
    /// World z to a value; the other axes stay free.
    static TweenHandle MoveZ(Owner owner, Transform& transform, float to, float duration);
    /// Local position to `to`.
    static TweenHandle LocalMove(Owner owner, Transform& transform, Vector3 to, float duration);
    /// Local x to a value.
    static TweenHandle LocalMoveX(Owner owner, Transform& transform, float to, float duration);
    /// Local y to a value.
    static TweenHandle LocalMoveY(Owner owner, Transform& transform, float to, float duration);
    /// Local z to a value.
    static TweenHandle LocalMoveZ(Owner owner, Transform& transform, float to, float duration);

    /// World rotation to Euler degrees (Fast: the shortest way; see RotateMode).
    static TweenHandle Rotate(Owner owner, Transform& transform, Vector3 euler, float duration,
                              RotateMode mode = RotateMode::Fast);
    /// Local rotation to Euler degrees.
    static TweenHandle LocalRotate(Owner owner, Transform& transform, Vector3 euler, float duration,
                                   RotateMode mode = RotateMode::Fast);

    /// Local scale to `to`.
    static TweenHandle Scale(Owner owner, Transform& transform, Vector3 to, float duration);
    /// Local scale to (to, to, to).
    static TweenHandle Scale(Owner owner, Transform& transform, float to, float duration);
    /// Local scale x to a value.
    static TweenHandle ScaleX(Owner owner, Transform& transform, float to, float duration);
    /// Local scale y to a value.
    static TweenHandle ScaleY(Owner owner, Transform& transform, float to, float duration);
    /// Local scale z to a value.
    static TweenHandle ScaleZ(Owner owner, Transform& transform, float to, float duration);

    /// Shakes the local position around where it starts and returns there (see ShakeTween.h).
    static TweenHandle ShakePosition(Owner owner, Transform& transform, float duration,
                                     Vector3 strength, int vibrato = 10, float randomness = 90,
                                     bool fadeOut = true);
    /// Shakes the local position by the same strength on every axis.
    static TweenHandle ShakePosition(Owner owner, Transform& transform, float duration,
                                     float strength = 1, int vibrato = 10, float randomness = 90,
                                     bool fadeOut = true);
    /// Shakes the local rotation (strength in degrees per axis).
    static TweenHandle ShakeRotation(Owner owner, Transform& transform, float duration,
                                     Vector3 strength, int vibrato = 10, float randomness = 90,
                                     bool fadeOut = true);
    /// Shakes the local scale.
    static TweenHandle ShakeScale(Owner owner, Transform& transform, float duration,
                                  Vector3 strength, int vibrato = 10, float randomness = 90,
                                  bool fadeOut = true);

    /// Moves the world position from where it is through waypoints, at constant speed.
    static TweenHandle Path(Owner owner, Transform& transform, std::vector<Vector3> waypoints,
                            float duration, PathType type = PathType::CatmullRom,
                            int resolution = 10);
    /// The same on the local position.
    static TweenHandle LocalPath(Owner owner, Transform& transform, std::vector<Vector3> waypoints,
                                 float duration, PathType type = PathType::CatmullRom,
                                 int resolution = 10);

    /// Any value through a getter and a setter (float, int, Vector2, Vector3, Color), read at the
    /// start. It is keyed by target for Kill(target) and IsTweening(target), and dies with it;
    /// without a target it is keyed by its owner. Int values are rounded to the nearest.
    template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
    static TweenHandle To(Owner owner, Getter getter, Setter setter,
                          std::type_identity_t<T> endValue, float duration,
                          const Object* target = nullptr) {
        static_assert(tween_detail::kTweenable<T>,
                      "Tween::To supports float, int, Vector2, Vector3 and Color");
        if (!owner.CheckAlive("Tween.To"))
            return {};
        auto core = std::make_shared<tween_detail::ValueTween<T>>(
            std::function<T()>(std::move(getter)), std::function<void(T)>(std::move(setter)),
            endValue);
        return Start(owner, std::move(core), duration, target ? target : owner.Get());
    }
    /// Only the alpha of a colour reached through a getter and a setter (fades); keyed as To.
    static TweenHandle ToAlpha(Owner owner, std::function<Color()> getter,
                               std::function<void(Color)> setter, float alpha, float duration,
                               const Object* target = nullptr);

    /// Calls fn after seconds (unscaled by default, as the game's delayed calls are), unless the
    /// owner died first; keyed by its owner. Kill cancels the call, Complete makes it now.
    static TweenHandle DelayedCall(Owner owner, float seconds, std::function<void()> fn,
                                   bool unscaled = true);
    /// A new empty sequence owned by owner (keyed by it); fill it in the same statement, it starts
    /// with the next tween step. It dies with its owner and with the target of any of its tweens.
    static SequenceHandle Sequence(Owner owner);

    /// Kills every tween keyed by target (and the sequences holding one); for a scene object also
    /// those keyed by its transform and its other components. Returns how many.
    static int Kill(const Object* target, bool complete = false);
    /// Kills every tween of the current engine; returns how many.
    static int KillAll(bool complete = false);
    /// True while some tween is keyed by target (for a scene object: or by one of its components).
    static bool IsTweening(const Object* target);
    /// Kill through a handle; safe when the object already died.
    template <class T>
    static int Kill(const Ref<T>& target, bool complete = false) {
        if (T* live = target.Get())
            return Kill(static_cast<const Object*>(live), complete);
        Engine* engine = Engine::TryCurrent();
        return engine ? engine->GetModule<TweenModule>().KillToken(target.Token().get(), complete)
                      : 0;
    }
    /// IsTweening through a handle; safe when the object already died.
    template <class T>
    static bool IsTweening(const Ref<T>& target) {
        if (T* live = target.Get())
            return IsTweening(static_cast<const Object*>(live));
        Engine* engine = Engine::TryCurrent();
        return engine && engine->GetModule<TweenModule>().IsTweeningToken(target.Token().get());
    }

  private:
    static TweenHandle Start(const Owner& owner, std::shared_ptr<tween_detail::TweenCore> core,
                             float duration, const Object* target);
};

}  // namespace engine
