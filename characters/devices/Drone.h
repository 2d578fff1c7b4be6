#pragma once
// Drone: the delivery drone. It stands by its request board with a pad (a holder pile) as one of
// its children; when the order on the board is complete and the exit is open it flies out to its
// end point, where its load is deleted and a new order drawn, and some seconds after departure it
// comes back along its waypoints, opening its hatch first when the hatch is closed. The board's
// two flags lock the exit and further departures from departure until it is back.
//
// A trip always ends back at the pad: when the flight out has not finished by the time the
// return begins, the flight out is completed first (so its load is still delivered), and a drone
// without waypoints flies straight back to where it departed from.

#include <functional>
#include <vector>

#include "characters/devices/DroneBroad.h"
#include "characters/devices/DroneExit.h"
#include "platform/core/Core.h"
#include "platform/media/Media.h"
#include "platform/tween/Tween.h"

/// The delivery drone.
class Drone : public engine::Component {
  public:
    /// Records the waypoints' world positions (warns when there are none).
    void OnFirstFrame() override;
    /// Tweens the drone to position over seconds, then calls completion; refused (with a
    /// warning) while the exit is closed.
    void MoveTo(engine::Vector3 position, float seconds, std::function<void()> completion);
    /// One departure: out to the end point, and back along the waypoints after _timeRepeat s.
    void MoveToEndPoint();
    /// The board.
    engine::Ref<DroneBroad> GetDroneBroad() const { return _droneBroad; }

    /// The running flight tween (none while the drone stands or returns).
    const engine::TweenHandle& moveTween() const { return _moveTween; }
    /// The pending return (none once it began).
    const engine::TweenHandle& delayTween() const { return _delayTween; }
    /// The running return path (none while the drone stands).
    const engine::TweenHandle& returnTween() const { return returnTween_; }

    /// The request board of this drone.
    engine::Ref<DroneBroad> _droneBroad;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_droneBroad", _droneBroad);
        v("_droneExit", _droneExit);
        v("_endPoint", _endPoint);
        v("_startPoint", _startPoint);
        v("_timeMove", _timeMove);
        v("_timeRepeat", _timeRepeat);
        v("_animator", _animator);
        v("_waypoints", _waypoints);
        v("_waypointMoveTime", _waypointMoveTime);
        v("_clickPlayTweenAnim", _clickPlayTweenAnim);
    }

  private:
    /// Whether the exit exists and is closed.
    bool ExitClosed() const;
    /// The return trip: opens the hatch when closed, then flies the waypoints.
    void Return();
    /// Opens the hatch when its flag reads closed.
    void OpenHatch();
    /// Sets the animator's "Move" trigger.
    void TriggerMove();

    engine::Ref<DroneExit> _droneExit;
    engine::Ref<engine::Transform> _endPoint;
    engine::Ref<engine::Transform> _startPoint;
    float _timeMove = 5;
    float _timeRepeat = 5;
    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<engine::Transform>> _waypoints;
    float _waypointMoveTime = 10;
    engine::Ref<Click_PlayTweenAnim> _clickPlayTweenAnim;

    engine::TweenHandle _moveTween;
    engine::TweenHandle _delayTween;
    engine::TweenHandle returnTween_;
    std::vector<engine::Vector3> _waypointPositions;
    engine::Vector3 departure_;  // where the last trip began
};
