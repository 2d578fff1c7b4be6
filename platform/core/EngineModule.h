#pragma once
// EngineModule: a subsystem (physics, input, tweens, renderer, data) that the engine owns and
// calls at its fixed place in the frame. Modules are created on first use through
// Engine::GetModule<T>() and live as long as the engine; within a phase they run in creation order.

namespace engine {

class Engine;

/// Base of engine subsystems.
class EngineModule {
  public:
    virtual ~EngineModule() = default;
    /// Frame step 3, once per fixed step, after every OnFixedStep (physics steps here).
    virtual void OnFixedStep(float fixedDeltaTime) { (void)fixedDeltaTime; }
    /// Frame step 4: touches are read and UI pointer events delivered.
    virtual void OnInput() {}
    /// Frame step 8: tweens and tween delayed calls advance.
    virtual void OnTweens() {}
    /// Frame step 10: drawing, when a front end is attached.
    virtual void OnRender() {}
    /// Frame step 11, before pending destroys take effect (scene unloads finish here).
    virtual void OnEndOfFrame() {}
    /// After every component got OnPause (preference stores write here).
    virtual void OnPause(bool paused) { (void)paused; }
    /// After every component got OnQuit, before any scene object is destroyed.
    virtual void OnQuit() {}
};

}  // namespace engine
