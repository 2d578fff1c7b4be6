#pragma once
// EngineModule: a subsystem (physics, input, tweens, renderer, data) that the engine owns. Modules
// are created on first use through Engine::GetModule<T>() and live as long as the engine. A module
// with work to do each frame registers it in its constructor into a named step of the engine's
// FrameTable (Engine::Frame()) with an explicit priority, so where it runs never depends on when
// it was created.

namespace engine {

class Engine;

/// Base of engine subsystems.
class EngineModule {
  public:
    /// Modules go with their engine, in reverse order of creation.
    virtual ~EngineModule() = default;
    /// After every component got OnPause (preference stores write here).
    virtual void OnPause(bool paused) { (void)paused; }
    /// After every component got OnQuit, before any scene object is destroyed.
    virtual void OnQuit() {}
};

}  // namespace engine
