/*
 * Moves an object straight toward its destination at constant height, one step per frame.
 * SetDestination only records the request; OnFrame turns it into a path and moves in that same
 * call.
 */
#include "platform/physics/NavigationAgent.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {
Vector3 Flat(Vector3 v) {
    return {v.x, 0.0f, v.z};
}
}  // namespace

bool NavigationAgent::SetDestination(const Vector3& destination) {
    destination_ = destination;
    pathPending_ = true;
    return true;
}

void NavigationAgent::ResetPath() {
    hasPath_ = false;
    pathPending_ = false;
    velocity_ = Vector3::Zero();
}

void NavigationAgent::SetIsStopped(bool stopped) {
    isStopped_ = stopped;
    if (stopped)
        velocity_ = Vector3::Zero();
}

float NavigationAgent::RemainingDistance() const {
    if (!hasPath_ && !pathPending_)
        return 0.0f;
    return Flat(destination_ - GetTransform().Position()).Magnitude();
}

void NavigationAgent::OnFrame() {
    if (pathPending_) {
        pathPending_ = false;
        hasPath_ = true;
    }
    // Cleared first, so every early return below leaves a standing agent at zero velocity.
    velocity_ = Vector3::Zero();
    if (!hasPath_ || isStopped_)
        return;
    Transform& t = GetTransform();
    Vector3 toTarget = Flat(destination_ - t.Position());
    float remaining = toTarget.Magnitude();
    // The second test also keeps the division by remaining away from zero.
    if (remaining <= stoppingDistance_ || remaining < 1e-6f)
        return;
    float dt = Time::DeltaTime();
    if (dt <= 0 || speed_ <= 0)
        return;
    // Never step past the stopping point.
    float step = std::min(speed_ * dt, remaining - stoppingDistance_);
    Vector3 dir = toTarget / remaining;
    t.SetPosition(t.Position() + dir * step);
    // Uses the step really taken: with speed 3.5, dt 0.1, 1.2 left and stopping distance 1, the
    // step is 0.2 and the speed 2, not 3.5.
    velocity_ = dir * (step / dt);
}

void NavigationAgent::OnDeactivate() {
    velocity_ = Vector3::Zero();
}

}  // namespace engine
