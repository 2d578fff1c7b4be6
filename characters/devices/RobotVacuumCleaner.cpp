/*
 * Runs a cleaning robot as one endless coroutine fed by events. OnDirt stores each report with its
 * due time in _targetDict, ChooseTarget moves one due entry into _currentTarget, and Clean uses it
 * up on the pass after the drive. MoveOn and MoveOff start and stop the coroutine, while the
 * subscription lasts from OnCreate to OnDestroyed, so reports are also collected while the robot
 * stands still.
 */
#include "characters/devices/RobotVacuumCleaner.h"

#include <algorithm>

#include <fmt/format.h>

void RobotVacuumCleaner::OnCreate() {
    token_ = engine::EventBus<VacuumCleanerEvent>::Subscribe(
        this, [this](const VacuumCleanerEvent& e) { OnDirt(e); });
}

void RobotVacuumCleaner::OnFirstFrame() {
    MoveOn();
}

void RobotVacuumCleaner::OnDestroyed() {
    // The callback captures this, so the subscription must not outlive the component.
    token_ = {};
}

void RobotVacuumCleaner::MoveOn() {
    if (!_agent) {
        engine::Debug::LogWarning("RobotVacuumCleaner: '" + GetSceneObject().Name() +
                                  "' has no _agent");
        return;
    }
    if (!_minPos || !_maxPos)
        engine::Debug::LogWarning("RobotVacuumCleaner: '" + GetSceneObject().Name() +
                                  "' has no _minPos or _maxPos; it roams nowhere");
    // Two routines would fight over one agent.
    StopRoutine(_moveRoutine);
    _moveRoutine = StartRoutine(Move());
    if (engine::ParticleSystem* particles = _particleSystem.Get())
        particles->Play();
    _isMoving = true;
}

void RobotVacuumCleaner::MoveOff() {
    // The routine stops first, so it cannot send the agent elsewhere after the halt below.
    StopRoutine(_moveRoutine);
    _moveRoutine = {};
    if (engine::NavigationAgent* agent = _agent.Get())
        agent->SetDestination(GetTransform().Position());
    if (engine::ParticleSystem* particles = _particleSystem.Get())
        particles->Stop();
    _isMoving = false;
}

void RobotVacuumCleaner::Toggle() {
    if (_isMoving)
        MoveOff();
    else
        MoveOn();
}

void RobotVacuumCleaner::OnDirt(const VacuumCleanerEvent& e) {
    if (!e.target)
        return;
    // A report at game time 42 is due at 52; a repeat at 50 moves that to 60.
    const double due = engine::Time::GameTime() + kCleanDelay;
    for (auto& [dirt, time] : _targetDict)
        if (dirt == e.target) {
            time = due;
            return;
        }
    _targetDict.emplace_back(e.target, due);
}

engine::Routine RobotVacuumCleaner::Move() {
    for (bool first = true;; first = false) {
        // The first pass has no arrival behind it. A target left over from MoveOff therefore
        // survives a restart and is driven to again, unless ChooseTarget replaces it with a due
        // one.
        if (!first)
            Clean();
        ChooseTarget();
        engine::NavigationAgent* agent = _agent.Get();
        if (!agent)
            co_return;
        if (engine::Transform* target = _currentTarget.Get())
            agent->SetDestination(target->Position());
        else
            agent->SetDestination(RandomPoint());
        co_await engine::WaitUntil{[this] { return Arrived(); }};
    }
}

void RobotVacuumCleaner::Clean() {
    engine::Transform* target = _currentTarget.Get();
    // Cleared whatever the distance turns out to be, so dirt that was too far away is not tried
    // again until it is reported anew.
    _currentTarget = {};
    if (!target)
        return;  // it died on the way
    const float distance = engine::Vector3::Distance(GetTransform().Position(), target->Position());
    engine::Debug::Log(fmt::format("Distance = {0}", distance));
    if (distance < kCleanDistance)
        engine::Destroy(&target->GetSceneObject());
}

void RobotVacuumCleaner::ChooseTarget() {
    const double now = engine::Time::GameTime();
    std::erase_if(_targetDict, [](const auto& entry) { return !entry.first; });
    // List order decides, not the earliest due time: with entries due at 60 and 52, the second is
    // taken at 55, but at 61 the first is.
    const auto due = std::find_if(_targetDict.begin(), _targetDict.end(),
                                  [now](const auto& entry) { return now >= entry.second; });
    if (due == _targetDict.end())
        return;
    // The reference is copied out before erase invalidates the iterator.
    _currentTarget = due->first;
    _targetDict.erase(due);
}

engine::Vector3 RobotVacuumCleaner::RandomPoint() const {
    const engine::Transform* min = _minPos.Get();
    const engine::Transform* max = _maxPos.Get();
    if (!min || !max)
        return GetTransform().Position();
    const engine::Vector3 a = min->Position();
    const engine::Vector3 b = max->Position();
    return {engine::Random::Range(a.x, b.x), 0, engine::Random::Range(a.z, b.z)};
}

bool RobotVacuumCleaner::Arrived() const {
    const engine::NavigationAgent* agent = _agent.Get();
    // Ending the wait lets Move go on, find the agent missing and finish.
    if (!agent)
        return true;
    // Compares squared speed, so the limit is a speed of 0.00001.
    const bool still = agent->Velocity().SqrMagnitude() < 1e-10f;
    // An agent that stops on its destination may stand a rounding error short of it.
    constexpr float kSlack = 1e-4f;
    return !agent->PathPending() &&
           agent->RemainingDistance() <= agent->StoppingDistance() + kSlack &&
           (!agent->HasPath() || still);
}
