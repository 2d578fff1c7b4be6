#pragma once
// DroneExit: the exit the delivery drone flies out through, with an open and a close button
// (exactly one of their colliders is enabled). The buttons do nothing while the board locks
// them for a trip; opening the exit sends the drone when its order is complete.

#include "interaction/click/Click_SimpleActions.h"
#include "platform/core/Core.h"
#include "platform/physics/Physics.h"

class DroneBroad;

/// The drone's exit door.
class DroneExit : public engine::Component {
  public:
    /// Opens the exit (unless locked or already open) and sends a drone whose order is complete.
    void OpenDoor();
    /// Closes the exit unless locked or already closed.
    void CloseDoor();
    /// Closes the exit when open, else opens it.
    void TriggerDoor();
    /// Sets the open flag only; true also lets the board send the drone.
    void SetOpen(bool value);
    /// Whether the exit is open.
    bool IsOpen() const { return _isOpen; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_droneBroad", _droneBroad);
        v("_colliderOpenButton", _colliderOpenButton);
        v("_colliderCloseButton", _colliderCloseButton);
        v("_clickPlayTweenAnim", _clickPlayTweenAnim);
        v("_isOpen", _isOpen);
    }
    /// Methods callable by name (the buttons' events).
    template <class V>
    void VisitMethods(V& v) {
        v("OpenDoor", &DroneExit::OpenDoor);
        v("CloseDoor", &DroneExit::CloseDoor);
        v("TriggerDoor", &DroneExit::TriggerDoor);
        v("SetOpen", &DroneExit::SetOpen);
    }

  private:
    /// The board when its buttons work; none (with a warning when it is missing) otherwise.
    DroneBroad* UnlockedBoard() const;
    /// Enables the button colliders for the door's new state and plays the door's tween.
    void SwapButtons(bool open);

    engine::Ref<DroneBroad> _droneBroad;
    engine::Ref<engine::Collider> _colliderOpenButton;
    engine::Ref<engine::Collider> _colliderCloseButton;
    engine::Ref<Click_PlayTweenAnim> _clickPlayTweenAnim;
    bool _isOpen = false;
};
