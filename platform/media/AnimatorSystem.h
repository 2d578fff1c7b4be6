#pragma once
// AnimatorSystem: the engine module that advances every animator once per frame, in the frame's
// own Animation step (after tweens, before OnLateFrame), by the game delta time. Animators join it
// when first enabled; inactive, disabled and destroyed ones are skipped, destroyed ones dropped.

#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Ref.h"

namespace engine {

class Animator;
class Engine;

/// Advances animators each frame.
class AnimatorSystem : public EngineModule {
  public:
    /// Registers the animation step of an engine.
    explicit AnimatorSystem(Engine& engine);

    /// Adds an animator (once; the animator calls it when first enabled).
    void Add(Animator& animator);
    /// Number of live animators known.
    int Count() const;

    /// Advances every live, active and enabled animator (frame step Animation).
    void AdvanceAll();

  private:
    std::vector<Ref<Animator>> animators_;
};

}  // namespace engine
