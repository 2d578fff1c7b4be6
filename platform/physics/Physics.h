#pragma once
// Public header of the physics module: colliders, ray casts and overlaps, layers, rigid bodies,
// contacts and the straight-line navigation agent.

#include "physics/Bounds.h"
#include "physics/BoxCollider.h"
#include "physics/CapsuleCollider.h"
#include "physics/Collider.h"
#include "physics/Collision.h"
#include "physics/LayerMask.h"
#include "physics/NavMeshAgent.h"
#include "physics/PhysicsTypes.h"
#include "physics/PhysicsWorld.h"
#include "physics/Ray.h"
#include "physics/RaycastHit.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"
