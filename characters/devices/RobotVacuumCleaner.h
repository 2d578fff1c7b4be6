#pragma once
// RobotVacuumCleaner: a robot that roams a rectangle of the floor on its navigation agent and
// removes the dirt items reported to it (VacuumCleanerEvent). A report makes the dirt a target 10
// game seconds later (a repeated report restarts the wait and keeps the dirt's place in the list).
//
// The move routine repeats: from its second pass on it first cleans the target it went to (logs
// "Distance = " and the distance; within 0.25 the dirt's object is destroyed, farther it is only
// forgotten); then it takes the first dirt of the list, in report order, whose time has come,
// drops it from the list and drives there, or, without one, drives to a random point of the
// rectangle (y = 0); then it waits until the agent has arrived. Dirt whose object died is dropped
// from the list when met, and a target that died on the way is forgotten without a distance.

#include <utility>
#include <vector>

#include "foundation/game/events/VacuumCleanerEvent.h"
#include "platform/core/Core.h"
#include "platform/events/EventBus.h"
#include "platform/media/Media.h"
#include "platform/physics/Physics.h"

/// The robot vacuum cleaner.
class RobotVacuumCleaner : public engine::Component {
  public:
    /// Dirt within this distance of the robot is cleaned.
    static constexpr float kCleanDistance = 0.25f;
    /// Game seconds from a report until the dirt may be cleaned.
    static constexpr double kCleanDelay = 10;

    /// Subscribes to the dirt reports.
    void OnCreate() override;
    /// MoveOn.
    void OnFirstFrame() override;
    /// Unsubscribes.
    void OnDestroyed() override;

    /// Starts the move routine (a running one is replaced) and the particles.
    void MoveOn();
    /// Stops the routine, halts the agent where the robot stands and stops the particles.
    void MoveOff();
    /// MoveOff while moving, else MoveOn.
    void Toggle();
    /// A dirt report: the target may be cleaned from 10 game seconds on.
    void OnDirt(const VacuumCleanerEvent& e);

    /// True between MoveOn and MoveOff.
    bool isMoving() const { return _isMoving; }
    /// The dirt the robot is driving to, or none.
    const engine::Ref<engine::Transform>& currentTarget() const { return _currentTarget; }
    /// The reported dirt not chosen yet, with the game time from which it may be cleaned.
    const std::vector<std::pair<engine::Ref<engine::Transform>, double>>& targets() const {
        return _targetDict;
    }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_minPos", _minPos);
        v("_maxPos", _maxPos);
        v("_agent", _agent);
        v("_particleSystem", _particleSystem);
    }
    /// Methods designers bind by name.
    template <class V>
    void VisitMethods(V& v) {
        v("MoveOn", &RobotVacuumCleaner::MoveOn);
        v("MoveOff", &RobotVacuumCleaner::MoveOff);
        v("Toggle", &RobotVacuumCleaner::Toggle);
    }

  private:
    /// The routine of the file comment.
    engine::Routine Move();
    /// Cleans the current target (see the file comment).
    void Clean();
    /// Takes the first due dirt as the current target and drops dead entries on the way.
    void ChooseTarget();
    /// A random point of the rectangle at y = 0 (the robot's own position without corners).
    engine::Vector3 RandomPoint() const;
    /// The agent has arrived (or has nowhere to go).
    bool Arrived() const;

    engine::Ref<engine::Transform> _minPos;
    engine::Ref<engine::Transform> _maxPos;
    engine::Ref<engine::NavigationAgent> _agent;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::RoutineHandle _moveRoutine;
    std::vector<std::pair<engine::Ref<engine::Transform>, double>> _targetDict;
    engine::Ref<engine::Transform> _currentTarget;
    bool _isMoving = false;
    engine::SubscriptionToken token_;
};
