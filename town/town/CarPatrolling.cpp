/*
 * Drives a car by a chain of calls: activation schedules the first NextWayPoint, and each finished
 * leg calls it again until the route ends. _currentWayPoint carries the position between calls,
 * and parking sets it back to 0 for the next activation.
 */
#include "town/town/CarPatrolling.h"

#include <algorithm>

namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void CarPatrolling::OnFirstFrame() {
    started_ = true;
    _wayPoint.clear();
    if (engine::Transform* parent = _wayPointParent.Get())
        for (int i = 0; i < parent->ChildCount(); ++i)
            _wayPoint.emplace_back(parent->GetChild(i));
    if (_wayPoint.empty()) {
        broken_ = true;
        engine::Debug::LogError("CarPatrolling: '" + GetSceneObject().Name() +
                                "' has no waypoints under _wayPointParent");
        return;
    }
    // Taken before the car has moved, since ResetDefault restores this angle and sprite after any
    // number of turns and swaps.
    _originRotateY = GetTransform().LocalEulerAngles().y;
    if (engine::Image* image = _carImage.Get())
        _originSprite = image->SpriteRef();
}

void CarPatrolling::OnActivate() {
    CallLater(&CarPatrolling::NextWayPoint, _timeStartRun);
}

void CarPatrolling::OnDeactivate() {
    // Without this, a start still pending could set the parked car driving.
    CancelCalls(&CarPatrolling::NextWayPoint);
    ResetCar();
}

engine::Transform* CarPatrolling::WayPointAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_wayPoint.size()))
        return nullptr;
    return _wayPoint[static_cast<std::size_t>(index)].Get();
}

void CarPatrolling::NextWayPoint() {
    if (broken_ || !started_)
        return;
    const int count = static_cast<int>(_wayPoint.size());
    // With four waypoints, three calls drive 0 to 1, 1 to 2 and 2 to 3; the fourth finds 3 + 1 >=
    // 4 and parks. A single waypoint parks at the first call.
    if (_currentWayPoint + 1 >= count) {
        GetSceneObject().SetActive(false);
        ResetDefault();
        return;
    }
    if (engine::Transform* from = WayPointAt(_currentWayPoint))
        GetTransform().SetPosition(from->Position());
    ++_currentWayPoint;
    if (engine::Transform* to = WayPointAt(_currentWayPoint))
        StartLeg(to->Position());
    _currentWayPoint = std::clamp(_currentWayPoint, 0, count - 1);
    // The index has already advanced, so the change comes as the leg towards a listed waypoint
    // starts: listing 2 swaps the sprite on leaving waypoint 1. Index 0 is never matched.
    if (Contains(_wayChangeSpite, _currentWayPoint))
        SwapSprite();
    if (Contains(_wayTurnAngle, _currentWayPoint))
        RoutateCar();
}

void CarPatrolling::StartLeg(engine::Vector3 to) {
    // The car's one tween: bound to its transform, so it dies with the car.
    _moveTween = engine::Tween::Move(*this, GetTransform(), to, _time)
                     .SetEase(engine::Ease::Linear)
                     .OnComplete([self = engine::Ref<CarPatrolling>(this)] {
                         if (CarPatrolling* car = self.Get())
                             car->NextWayPoint();
                     });
}

void CarPatrolling::SwapSprite() {
    engine::Image* image = _carImage.Get();
    if (!image)
        return;
    // Any sprite other than the up one, including a different starting sprite, changes to up
    // first.
    image->SetSprite(image->SpriteRef() == _carSpriteUp ? _carSpriteDown : _carSpriteUp);
}

void CarPatrolling::RoutateCar() {
    GetTransform().Rotate(engine::Vector3(0, 180, 0));
}

void CarPatrolling::ResetDefault() {
    engine::Transform* first = WayPointAt(0);
    if (!first)
        return;
    _currentWayPoint = 0;
    if (engine::Image* image = _carImage.Get())
        image->SetSprite(_originSprite);
    GetTransform().SetLocalEulerAngles(engine::Vector3(0, _originRotateY, 0));
    GetTransform().SetPosition(first->Position());
}

void CarPatrolling::ResetCar() {
    // Killed before parking, or the tween would go on pulling the car away from its start.
    if (_moveTween.IsActive())
        _moveTween.Kill();
    ResetDefault();
    GetSceneObject().SetActive(false);
}
