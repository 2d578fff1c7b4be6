#pragma once
// TweenModule: owns every running tween of one Engine and advances them in the frame step Tweens
// (OnTweens), each by Time::DeltaTime or, when set to unscaled, Time::UnscaledDeltaTime.
//
// Tweens run in creation order. A tween created before the tween step of a frame (in OnFrame, a
// routine, or between frames in a test) gets that frame's full time; one created during the
// tween step (inside a tween callback) starts with the next frame. Before each step a tween whose
// target or owner died is dropped without any callback. Killed and finished tweens are removed
// after the step, so killing anything from inside any callback is safe.

#include <memory>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/detail/TweenCore.h"

namespace engine {

class Engine;

/// The engine's tween runner (Engine::GetModule<TweenModule>()).
class TweenModule : public EngineModule {
  public:
    /// Registers the tween step of an engine.
    explicit TweenModule(Engine& engine);
    /// Drops every tween without callbacks (the engine is going).
    ~TweenModule() override;

    /// Advances every tween by this frame's time.
    void OnTweens();

    /// Starts running a new tween (wrappers in other modules build cores and add them here).
    TweenHandle Add(std::shared_ptr<tween_detail::TweenCore> tween);
    /// Kills every tween keyed by target (sequences holding one included), for a scene object also
    /// those keyed by its components; returns how many.
    int KillTarget(const Object* target, bool complete);
    /// The same by the target's life token (works with handles to dead objects: nothing matches).
    int KillToken(const LifeToken* token, bool complete);
    /// Kills every tween; returns how many.
    int KillAll(bool complete);
    /// True when some live tween is keyed by target (or, for a scene object, by a component).
    bool IsTweening(const Object* target) const;
    /// The same by the target's life token.
    bool IsTweeningToken(const LifeToken* token) const;
    /// Live top-level tweens and sequences.
    int ActiveCount() const;

  private:
    void Compact();
    int KillKeys(const std::vector<const LifeToken*>& keys, bool complete);
    std::vector<std::shared_ptr<tween_detail::TweenCore>> tweens_;
};

}  // namespace engine
