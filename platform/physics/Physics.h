#pragma once
// Public header of the physics module: colliders, ray casts and overlaps, layers, rigid bodies,
// contacts and the straight-line navigation agent.
//
// Contact and trigger callbacks (OnContactBegin, OnTriggerBegin, OnTriggerEnd), what game code
// can rely on:
//  - They come only from fixed steps (frame step FixedStep, after every OnFixedStep), never from
//    a move itself: a collider moved into a trigger hears about it at the next fixed step, and
//    none come while the time scale is 0. Ray casts and overlaps see a move at once.
//  - A trigger needs a rigid body on one side: a trigger overlapping colliders without any
//    (enabled) RigidBody, or another trigger without one, raises nothing. A kinematic body is
//    enough. Solid contacts need a dynamic (non-kinematic) body on one side. A disabled RigidBody
//    takes no part; its colliders count as static.
//  - They reach every component of the collider's object (and of its body's object when that is
//    another one), disabled behaviours included: a component's enabled flag does not stop them.
//    Objects inactive in the hierarchy get none. Disabled colliders take no part; disabling or
//    deactivating one that is inside a trigger ends that contact with OnTriggerEnd to the side
//    still active.

#include "platform/physics/Bounds.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/NavigationAgent.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/QueryOptions.h"
#include "platform/physics/Ray.h"
#include "platform/physics/RayHit.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
