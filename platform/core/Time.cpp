/*
 * Static access to the clock state held by the current Engine; values are fetched on each call, so
 * they follow whichever engine is current.
 */
#include "platform/core/Time.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace engine {

namespace {
TimeState& Clocks() {
    return Engine::Current().Clocks();
}
}  // namespace

float Time::DeltaTime() {
    return Clocks().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return Clocks().unscaledDeltaTime;
}
double Time::GameTime() {
    return Clocks().gameTime;
}
double Time::UnscaledTime() {
    return Clocks().unscaledTime;
}
double Time::RealtimeSinceStartup() {
    return Clocks().realtime;
}
double Time::FixedTime() {
    return Clocks().fixedTime;
}
float Time::FixedDeltaTime() {
    return Clocks().fixedDeltaTime;
}
float Time::TimeScale() {
    return Clocks().timeScale;
}
int Time::FrameCount() {
    return Clocks().frameCount;
}

void Time::SetFixedDeltaTime(float seconds) {
    // Negated so that NaN is refused as well, since any ordered comparison with NaN is false.
    if (!(seconds > 0)) {
        Debug::LogWarning("Time: the fixed step must be greater than 0");
        return;
    }
    Clocks().fixedDeltaTime = seconds;
}

void Time::SetTimeScale(float scale) {
    // NaN fails the comparison too and becomes 0; -2 gives 0, 0.5 stays.
    Clocks().timeScale = scale > 0 ? scale : 0;
}

}  // namespace engine
