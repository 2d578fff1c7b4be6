#pragma once
// PhysicsWorld: the engine module that owns the broad phase, answers queries and steps bodies.
//
// Queries first bring the broad phase up to date: every registered collider whose transform
// moved since the last look (the transforms log their moves) or whose shape was edited
// (Collider::MarkShapeChanged) gets its new world shape; the others cost nothing, so a cast
// right after a move sees the new pose. A single ray cast (Raycast) does less: a moved collider
// is only marked stale and put on a short loose list, and its transform stops reporting moves
// until the collider is looked at again. The ray tests each stale one against a sphere around
// its object's current origin (its reach from there scaled by the largest axis scale) and
// computes the exact world shape only when the ray may meet that sphere, so sixty colliders
// moving every frame cost a drag ray sixty sphere tests. That upkeep reads one small record per
// moved collider (kept apart from the handles) and the transform the move itself touched; the
// collider and its handle are read only when the ray may meet it, and the grid walk leaves the
// loose list out. While the engine ends (objects freed without OnDeactivate) every query brings
// moved colliders up to date through their handles instead. Loose colliders are re-binned into
// their grid cells by the next fixed step that has bodies or contacts to look after, by any other
// kind of query, or once the list holds kMaxLoose. A hit's rigid body is looked up once per
// hierarchy change.
//
// The fixed step (after every OnFixedStep): each dynamic body gains gravity, moves by its
// velocity and stops on the top of the highest non-trigger collider below its bounds (other
// bodies' colliders included), also when a transform move pushed it into that top. Then every
// body's colliders are tested against their neighbours: new solid contacts with a dynamic body
// raise OnContactBegin on both objects (once until they separate), new contacts involving a
// trigger raise OnTriggerBegin, ended ones OnTriggerEnd (also when a party was disabled or
// deactivated, but not when it was destroyed). Messages go, in pair order (lower collider id
// first), to every component of each collider's object and of its body's object when that is a
// different one, through CallGuarded; objects inactive at delivery get none. Physics.h lists these
// delivery rules for game code.
//
// Queries: every query takes a layer mask and QueryOptions: a trigger mode (triggers are hit by
// default, or skipped) and one object to leave out with all its children (the held item of a
// drag). Disabled colliders and colliders on inactive objects are never found. Orders:
// RaycastAll by distance, then collider id (creation order); OverlapSphere by collider id
// (creation order).

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/QueryOptions.h"
#include "platform/physics/Ray.h"
#include "platform/physics/RayHit.h"
#include "platform/physics/detail/BroadPhaseGrid.h"
#include "platform/physics/detail/WorldShape.h"

namespace engine {

class Engine;
class Collider;
class RigidBody;
class SceneObject;
class Transform;

/// The physics module of an engine.
class PhysicsWorld : public EngineModule {
  public:
    /// Contacts closer than this count as touching (world units).
    static constexpr float kContactSkin = 0.01f;
    /// Distance meaning "no limit" for the queries.
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// Creates the world for an engine, with the default gravity and cell size.
    explicit PhysicsWorld(Engine& engine);

    /// Steps bodies and contacts (frame step FixedStep, after every OnFixedStep).
    void OnFixedStep(float fixedDeltaTime);

    /// Nearest hit within maxDistance on the mask's layers; ties go to the older collider.
    std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                  int layerMask = kDefaultRaycastLayers,
                                  const QueryOptions& options = {});
    /// Every hit within maxDistance, nearest first (ties: older collider first).
    std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                   int layerMask = kDefaultRaycastLayers,
                                   const QueryOptions& options = {});
    /// Colliders touching the sphere, oldest first. Handles, valid until they die.
    std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius,
                                             int layerMask = kAllLayers,
                                             const QueryOptions& options = {});
    /// The same answer as Raycast from testing every collider's current world shape without the
    /// grid; the reference that tests and benchmarks compare against.
    std::optional<RayHit> RaycastBruteForce(const Ray& ray, float maxDistance = kInfinity,
                                            int layerMask = kDefaultRaycastLayers,
                                            const QueryOptions& options = {});

    /// Gravity in world units per second squared (default (0, -9.81, 0)).
    Vector3 Gravity() const { return gravity_; }
    /// Sets the gravity; bodies feel it from the next fixed step.
    void SetGravity(Vector3 gravity) { gravity_ = gravity; }
    /// Broad-phase cell size in world units (default 2); changing it rebuilds the grid.
    float CellSize() const { return grid_.CellSize(); }
    /// Sets the cell size and reinserts every live collider into the new grid.
    void SetCellSize(float size);
    /// Brings every moved collider's shape and grid cells up to date now; queries and the fixed
    /// step do it as far as they need, so only benchmarks and tests call this.
    void SyncNow() { Sync(true); }
    /// Colliders taking part now.
    int ColliderCount() const { return static_cast<int>(slotOf_.size()); }

    // Registration (called by Collider and RigidBody in OnActivate / OnDeactivate)
    // ------------------
    /// Starts testing a collider in queries and contacts.
    void AddCollider(Collider& collider);
    /// Stops testing a collider; one never added is ignored.
    void RemoveCollider(Collider& collider);
    /// A registered collider's shape parameters changed.
    void ShapeChanged(Collider& collider);
    /// Starts moving a body in the fixed step.
    void AddBody(RigidBody& body);
    /// Stops moving a body.
    void RemoveBody(RigidBody& body);

  private:
    // A registered collider's handles, read when a query tests its shape.
    struct Entry {
        Collider* collider = nullptr;  // valid while ref is alive
        Ref<Collider> ref;
        ObjectId id = 0;
        mutable Ref<RigidBody> body;  // the attached body, as of bodyEpoch
        mutable std::uint64_t bodyEpoch = ~std::uint64_t{0};
    };
    // What the upkeep of moves reads of a registered collider, kept apart and small: a frame's
    // moves touch one short record each, and a ray tests a moved collider's sphere from it and
    // from its object's transform alone.
    struct Watch {
        const SceneObject* object = nullptr;  // the collider's object, alive while it is live
        ObjectId transformId = 0;             // the transform whose moves this slot hears of
        float localRadius = 0;  // the collider's LocalBoundingRadius as of the last refresh
        float originReach = 0;  // local distance from the object's origin that holds the shape
        bool live = false;
        bool stale = false;            // moved since shapes_[slot] was computed (always loose too)
        bool loose = false;            // its grid cells are stale: rays test it from loose_
        bool sharedTransform = false;  // another collider hears of the same transform
    };
    struct Contact {
        Ref<Collider> a, b;  // a has the lower id
        bool trigger = false;
        Vector3 point;
    };
    // (lower collider id, higher collider id, trigger)
    using PairKey = std::tuple<ObjectId, ObjectId, bool>;
    // A query's layer mask and options, resolved once per query.
    struct Filter {
        Filter(int layerMask, const QueryOptions& options);
        bool Accepts(const Collider& collider) const;
        LayerMask mask;
        bool skipTriggers = false;
        const Transform* ignore = nullptr;  // valid for the query: queries run no game code
    };

    /// Brings shapes up to date; rebin also puts every loose collider into its new cells.
    void Sync(bool rebin = true);
    void SyncMoved(bool rebin);
    void RebinLoose();
    void MarkStale(int slot);
    void RefreshStale();
    bool MayMeetStale(int slot, const Ray& ray, float maxDistance) const;
    bool MayMeetStaleChild(int slot, const Ray& ray, float maxDistance) const;
    static constexpr std::size_t kMaxLoose = 64;
    void Refresh(int slot, bool rebin);
    void FreeSlot(int slot);
    void Unlink(int slot);
    RayHit MakeHit(int slot, const Ray& ray, const ShapeHit& hit) const;

    // Simulation (PhysicsStep.cpp).
    void MoveBody(RigidBody& body, float dt);
    std::vector<int> SolidSlotsOf(const RigidBody& body);
    void FindContacts(std::map<PairKey, Contact>& out);
    void DeliverContacts(std::map<PairKey, Contact>& now);

    Engine& engine_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    BroadPhaseGrid grid_;
    std::vector<Entry> entries_;
    std::vector<Watch> watches_;      // by slot
    std::vector<WorldShape> shapes_;  // by slot, world shapes as of the last Sync
    std::vector<int> dirtySlots_;
    // Transforms of colliders that moved since the last Sync (fed by the transforms themselves),
    // and the slots that hear of each transform.
    std::shared_ptr<TransformMoveLog> moveLog_ = std::make_shared<TransformMoveLog>();
    std::vector<TransformMoveLog::Move> moved_;  // the log's contents while Sync works on them
    std::vector<int> movedSlots_;
    std::vector<int> loose_;  // slots whose grid cells lag behind their shapes
    std::unordered_map<ObjectId, std::vector<int>> slotsOfTransform_;
    std::vector<int> freeSlots_;
    std::unordered_map<ObjectId, int> slotOf_;
    std::vector<Ref<RigidBody>> bodies_;
    std::map<PairKey, Contact> contacts_;
};

/// Static facade over the current engine's PhysicsWorld.
class Physics {
  public:
    /// Nearest hit within maxDistance on the mask's layers (see PhysicsWorld::Raycast).
    static std::optional<RayHit> Raycast(const Ray& ray,
                                         float maxDistance = PhysicsWorld::kInfinity,
                                         int layerMask = kDefaultRaycastLayers,
                                         const QueryOptions& options = {});
    /// Nearest hit of the ray from origin along direction.
    static std::optional<RayHit> Raycast(Vector3 origin, Vector3 direction,
                                         float maxDistance = PhysicsWorld::kInfinity,
                                         int layerMask = kDefaultRaycastLayers,
                                         const QueryOptions& options = {});
    /// Every hit, nearest first.
    static std::vector<RayHit> RaycastAll(const Ray& ray,
                                          float maxDistance = PhysicsWorld::kInfinity,
                                          int layerMask = kDefaultRaycastLayers,
                                          const QueryOptions& options = {});
    /// Colliders touching the sphere, oldest first.
    static std::vector<Ref<Collider>> OverlapSphere(Vector3 center, float radius,
                                                    int layerMask = kAllLayers,
                                                    const QueryOptions& options = {});
    /// Gravity of the current world.
    static Vector3 Gravity();
    /// Sets the gravity of the current world.
    static void SetGravity(Vector3 gravity);
};

}  // namespace engine
