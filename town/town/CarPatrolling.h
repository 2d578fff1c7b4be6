#pragma once
// CarPatrolling: one car of the town screen driving its route once per activation. The route is
// the direct children of _wayPointParent in child order, read at the first frame. _timeStartRun
// seconds after the car becomes active it starts at waypoint 0 and drives one leg of _time
// seconds (linear) to each next waypoint; arriving at a listed index of _wayChangeSpite swaps its
// sprite (up/down) and at one of _wayTurnAngle turns it 180 degrees about its own y axis. At the
// last waypoint it hides itself and parks at its start. Deactivated from outside, it stops at once
// (the running leg is killed and the pending start cancelled) and parks the same way.
//
// A car without waypoints logs an error at its first frame naming the object and the field and
// then does nothing.

#include <vector>

#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Ui.h"

/// A car driving along waypoints.
class CarPatrolling : public engine::Component {
  public:
    /// Drives the next leg, or hides and parks the car at the last waypoint.
    void NextWayPoint();
    /// Back to the start: waypoint 0, the first sprite, the first rotation.
    void ResetDefault();
    /// Swaps between the up and the down sprite.
    void SwapSprite();
    /// Turns the car 180 degrees about its own y axis.
    void RoutateCar();
    /// Stops the leg without completing it, parks the car and hides it.
    void ResetCar();

    /// The waypoint the car drives to (or stands at).
    int CurrentWayPoint() const { return _currentWayPoint; }
    /// The waypoints read at the first frame.
    const std::vector<engine::Ref<engine::Transform>>& WayPoints() const { return _wayPoint; }

    void OnFirstFrame() override;
    void OnActivate() override;
    void OnDeactivate() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_wayPointParent", _wayPointParent);
        v("_carSpriteUp", _carSpriteUp);
        v("_carSpriteDown", _carSpriteDown);
        v("_carImage", _carImage);
        v("_time", _time);
        v("_timeStartRun", _timeStartRun);
        v("_wayChangeSpite", _wayChangeSpite);
        v("_wayTurnAngle", _wayTurnAngle);
    }
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("NextWayPoint", &CarPatrolling::NextWayPoint);
        v("ResetDefault", &CarPatrolling::ResetDefault);
        v("SwapSprite", &CarPatrolling::SwapSprite);
        v("RoutateCar", &CarPatrolling::RoutateCar);
        v("ResetCar", &CarPatrolling::ResetCar);
    }

  private:
    /// The waypoint's transform, or null when the index is out of range or it is gone.
    engine::Transform* WayPointAt(int index) const;
    void StartLeg(engine::Vector3 to);

    engine::Ref<engine::Transform> _wayPointParent;
    engine::Ref<engine::Sprite> _carSpriteUp;
    engine::Ref<engine::Sprite> _carSpriteDown;
    engine::Ref<engine::Image> _carImage;
    float _time = 0;
    float _timeStartRun = 0;
    std::vector<int> _wayChangeSpite;
    std::vector<int> _wayTurnAngle;

    std::vector<engine::Ref<engine::Transform>> _wayPoint;
    float _originRotateY = 0;
    engine::Ref<engine::Sprite> _originSprite;
    int _currentWayPoint = 0;
    engine::TweenHandle _moveTween;
    bool started_ = false;  // the first frame ran
    bool broken_ = false;   // no route: the car does nothing
};
