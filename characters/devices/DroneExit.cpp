/*
 * Keeps the exit's open flag, button colliders and tween in step, and starts a departure when the
 * exit opens on a complete order. OpenDoor and CloseDoor first go through UnlockedBoard, so a
 * missing or locked board stops them. SetOpen bypasses that lock and touches neither buttons nor
 * tween.
 */
#include "characters/devices/DroneExit.h"

#include "characters/devices/Drone.h"
#include "characters/devices/DroneBroad.h"

DroneBroad* DroneExit::UnlockedBoard() const {
    DroneBroad* board = _droneBroad.Get();
    if (!board) {
        engine::Debug::LogWarning("DroneExit: no _droneBroad on '" + GetSceneObject().Name() + "'");
        return nullptr;
    }
    return board->canInteractDroneExit() ? board : nullptr;
}

void DroneExit::SwapButtons(bool open) {
    engine::Collider* from = (open ? _colliderOpenButton : _colliderCloseButton).Get();
    engine::Collider* to = (open ? _colliderCloseButton : _colliderOpenButton).Get();
    // Without the collider to disable, the other one is left as it is, but the tween still plays.
    if (from) {
        from->SetEnabled(false);
        if (to)
            to->SetEnabled(true);
    }
    if (Click_PlayTweenAnim* tween = _clickPlayTweenAnim.Get())
        tween->OnEvent();
}

void DroneExit::OpenDoor() {
    DroneBroad* board = UnlockedBoard();
    if (!board)
        return;
    engine::Debug::Log("DroneExit OpenDoor called");
    if (_isOpen)
        return;
    // Set before the drone is called: MoveToEndPoint reads it through IsOpen and would call
    // TriggerDoor again on a closed exit.
    _isOpen = true;
    SwapButtons(true);
    engine::Debug::Log("Opening drone exit...");
    if (board->canDroneMove() && board->CheckFullTrueAllRequest()) {
        if (Drone* drone = board->GetDrone().Get())
            drone->MoveToEndPoint();
    }
    engine::Debug::Log("Drone exit opened.");
}

void DroneExit::CloseDoor() {
    if (!UnlockedBoard() || !_isOpen)
        return;
    SwapButtons(false);
    _isOpen = false;
    engine::Debug::Log("Drone exit closed.");
}

void DroneExit::TriggerDoor() {
    if (_isOpen)
        CloseDoor();
    else
        OpenDoor();
}

void DroneExit::SetOpen(bool value) {
    _isOpen = value;
    if (value)
        if (DroneBroad* board = _droneBroad.Get())
            board->Move();
}
