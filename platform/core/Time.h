#pragma once
// Game clocks of the running engine. Game time advances by dt x TimeScale each frame, unscaled
// and real time by dt, the fixed clock by FixedDeltaTime per fixed step. All read the current
// Engine (see Engine::Current); headless runs are deterministic because dt comes from the caller.

namespace engine {

/// The clocks of the current frame.
class Time {
  public:
    /// Game seconds of this frame (dt x TimeScale).
    static float DeltaTime();
    /// Real seconds of this frame (dt), unaffected by TimeScale.
    static float UnscaledDeltaTime();
    /// Game seconds since start (named GameTime: a member cannot share its class's name).
    static double GameTime();
    /// Unscaled seconds since start.
    static double UnscaledTime();
    /// Real seconds since start; headless, the sum of every dt.
    static double RealtimeSinceStartup();
    /// Game time at the latest fixed step; does not advance while TimeScale is 0.
    static double FixedTime();
    /// Length of a fixed step in game seconds (default 0.02).
    static float FixedDeltaTime();
    /// Sets the fixed step length (must be > 0; other values are ignored with a warning).
    static void SetFixedDeltaTime(float seconds);
    /// Multiplier of game time (default 1; 0 pauses game time, fixed steps and scaled waits).
    static float TimeScale();
    /// Sets the multiplier (negative values are clamped to 0).
    static void SetTimeScale(float scale);
    /// Frames begun since start (the first Step makes it 1).
    static int FrameCount();
};

/// A due time counts as reached within this many seconds, so float-sized delays (0.1f) summed
/// from float-sized frames (0.02f) land on the frame a person would expect.
inline constexpr double kTimeEpsilon = 1e-6;

/// The engine's clock state; owned by Engine, read through Time.
struct TimeState {
    float deltaTime = 0;           ///< Game seconds of this frame.
    float unscaledDeltaTime = 0;   ///< Real seconds of this frame.
    double gameTime = 0;           ///< Game seconds since start.
    double unscaledTime = 0;       ///< Unscaled seconds since start.
    double realtime = 0;           ///< Real seconds since start.
    double fixedTime = 0;          ///< Game time at the latest fixed step.
    double fixedAccumulator = 0;   ///< Game seconds not yet consumed by fixed steps.
    float fixedDeltaTime = 0.02f;  ///< Length of a fixed step in game seconds.
    float timeScale = 1;           ///< Multiplier of game time, never negative.
    int frameCount = 0;            ///< Frames begun since start.
};

}  // namespace engine
