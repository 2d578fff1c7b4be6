#pragma once
// Public header of the physics module: colliders, ray casts and overlaps, layers, rigid bodies,
// contacts and the straight-line navigation agent.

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
