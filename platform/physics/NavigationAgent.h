#pragma once
// NavigationAgent: moves its object in a straight line over the ground towards a destination.
//
// There is no navigation mesh: the path is the straight segment on the horizontal plane (the
// agent keeps its own height; distances ignore y). SetDestination makes the path pending until
// the agent's next OnFrame, which computes it (hasPath) and starts moving at `speed`. The agent
// stops, with zero velocity, once the remaining distance is at most `stoppingDistance`; the path
// stays (hasPath true) until ResetPath or a new destination.

#include "platform/core/Component.h"
#include "platform/core/math/Vector3.h"

namespace engine {

/// A straight-line navigation agent.
class NavigationAgent : public Component {
  public:
    /// An agent with no path, speed 3.5, stopping at the destination itself.
    NavigationAgent() = default;

    /// Target point in world space (the agent's position until one is set).
    const Vector3& Destination() const { return destination_; }
    /// Sets the destination; the path is pending until the next OnFrame. Returns true.
    bool SetDestination(const Vector3& destination);
    /// Drops the path: the agent stops where it is.
    void ResetPath();

    /// Maximum speed in world units per second (default 3.5).
    float Speed() const { return speed_; }
    /// Sets the maximum speed in world units per second.
    void SetSpeed(float speed) { speed_ = speed; }
    /// Distance from the destination at which the agent stops (default 0).
    float StoppingDistance() const { return stoppingDistance_; }
    /// Sets the stopping distance in world units.
    void SetStoppingDistance(float distance) { stoppingDistance_ = distance; }
    /// While true the agent keeps its path but does not move (default false).
    bool IsStopped() const { return isStopped_; }
    /// Pauses or resumes the movement; pausing zeroes the velocity.
    void SetIsStopped(bool stopped);

    /// Horizontal distance left to the destination; 0 without a path.
    float RemainingDistance() const;
    /// True once a path was computed and until ResetPath.
    bool HasPath() const { return hasPath_; }
    /// True between SetDestination and the OnFrame that computes the path.
    bool PathPending() const { return pathPending_; }
    /// Velocity of the last OnFrame in world units per second (zero when standing).
    const Vector3& Velocity() const { return velocity_; }

    /// The declared fields, in saved order.
    template <class V>
    void VisitFields(V& v) {
        v("speed", speed_);
        v("stoppingDistance", stoppingDistance_);
    }

    /// Engine callbacks: each frame moves toward the destination; deactivation zeroes the velocity.
    void OnFrame() override;
    void OnDeactivate() override;

  private:
    Vector3 destination_;
    float speed_ = 3.5f;
    float stoppingDistance_ = 0.0f;
    bool isStopped_ = false;
    bool hasPath_ = false;
    bool pathPending_ = false;
    Vector3 velocity_;
};

}  // namespace engine
