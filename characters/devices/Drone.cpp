/*
 * Runs one delivery trip as a chain of tweens and callbacks. MoveToEndPoint checks board, exit and
 * end point, locks the board's two flags, then starts the flight out together with a timer.
 * Landing calls the board's ResetAll; the timer calls Return, which finishes a flight still under
 * way, opens the hatch and flies the path whose completion unlocks the flags.
 */
#include "characters/devices/Drone.h"

#include "interaction/orther/O_CheckBool.h"

void Drone::OnFirstFrame() {
    _waypointPositions.clear();
    // Positions are copied once, so waypoints moved later don't change the route; empty references
    // are skipped.
    for (const auto& point : _waypoints)
        if (engine::Transform* t = point.Get())
            _waypointPositions.push_back(t->Position());
    if (_waypointPositions.empty())
        engine::Debug::LogWarning("No waypoints set for the drone.");
}

// A missing exit counts as not closed, so a drone without one may still fly.
bool Drone::ExitClosed() const {
    const DroneExit* exit = _droneExit.Get();
    return exit && !exit->IsOpen();
}

void Drone::TriggerMove() {
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger("Move");
}

void Drone::MoveTo(engine::Vector3 position, float seconds, std::function<void()> completion) {
    // A refused call drops completion without running it.
    if (ExitClosed()) {
        engine::Debug::LogWarning("Drone exit is closed, cannot move.");
        return;
    }
    // Two tweens would otherwise drive the same transform.
    if (_moveTween.IsActive())
        _moveTween.Kill();
    _moveTween = engine::Tween::Move(*this, GetTransform(), position, seconds)
                     .SetEase(engine::Ease::InOutQuad)
                     .OnComplete([this, completion = std::move(completion)] {
                         if (_moveTween.IsActive())
                             _moveTween.Kill();
                         // Cleared before completion runs, so that code already sees no flight
                         // under way.
                         _moveTween = {};
                         if (completion)
                             completion();
                     });
}

void Drone::MoveToEndPoint() {
    engine::Debug::Log("Moving to end point");
    DroneBroad* board = _droneBroad.Get();
    if (!board) {
        engine::Debug::LogWarning("Drone: no _droneBroad on '" + GetSceneObject().Name() + "'");
        return;
    }
    if (ExitClosed()) {
        engine::Debug::LogWarning("Drone exit is closed, cannot move.");
        // TriggerDoor can re-enter this method through OpenDoor when the order is complete, and an
        // inner call that departs clears the flag tested below. With an incomplete order the door
        // just opens and this call carries on.
        _droneExit->TriggerDoor();
        // Opening sent the drone already, or the exit stayed shut (its buttons are locked):
        // either way this departure is over.
        if (!board->canDroneMove() || ExitClosed())
            return;
    }
    const engine::Transform* end = _endPoint.Get();
    if (!end) {
        engine::Debug::LogWarning("Drone: no _endPoint on '" + GetSceneObject().Name() + "'");
        return;
    }
    board->SetCanInteractDroneExit(false);
    board->SetCanDroneMove(false);
    TriggerMove();
    departure_ = GetTransform().Position();
    const engine::Ref<DroneBroad> boardRef(board);
    MoveTo(end->Position(), _timeMove, [boardRef] {
        if (DroneBroad* b = boardRef.Get())
            b->ResetAll();
    });
    // The wait counts from departure, not arrival. With _timeMove 5 and _timeRepeat 3, Return
    // starts at second 3 and completes the flight two seconds early.
    _delayTween = engine::Tween::DelayedCall(*this, _timeRepeat, [this] {
        _delayTween = {};
        Return();
    });
}

void Drone::OpenHatch() {
    Click_PlayTweenAnim* hatch = _clickPlayTweenAnim.Get();
    if (!hatch)
        return;
    const auto flag = hatch->GetComponent<O_CheckBool>();
    if (!flag) {
        engine::Debug::LogWarning("Drone: the hatch '" + hatch->GetSceneObject().Name() +
                                  "' has no O_CheckBool");
        return;
    }
    if (!flag->_checkBool)
        hatch->OnEvent();
}

void Drone::Return() {
    // The load is delivered before the drone turns back, however short the wait was.
    if (_moveTween.IsActive())
        _moveTween.Complete();
    OpenHatch();
    std::vector<engine::Vector3> path = _waypointPositions;
    // Without waypoints the drone flies back from where it is; with them it first jumps to the
    // first one.
    if (path.empty())
        path.push_back(departure_);
    else
        GetTransform().SetPosition(path.front());
    returnTween_ = engine::Tween::Path(*this, GetTransform(), path, _waypointMoveTime,
                                       engine::PathType::CatmullRom, 10)
                       .SetEase(engine::Ease::InOutQuad)
                       .OnComplete([this] {
                           returnTween_ = {};
                           if (DroneBroad* board = _droneBroad.Get()) {
                               board->SetCanInteractDroneExit(true);
                               board->SetCanDroneMove(true);
                           }
                           TriggerMove();
                       });
}
