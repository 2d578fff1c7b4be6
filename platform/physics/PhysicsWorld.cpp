#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Engine& engine) {
    engine.Frame().Add(FrameStep::FixedStep, FramePriority::kPhysics, "PhysicsWorld",
                       [this] { OnFixedStep(Time::FixedDeltaTime()); });
}

// Registration --------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& collider) {
    if (slotOf_.count(collider.GetInstanceID()))
        return;
    int slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<int>(entries_.size());
        entries_.emplace_back();
        shapes_.emplace_back();
    }
    Entry& e = entries_[slot];
    e.ref = Ref<Collider>(&collider);
    e.collider = &collider;
    e.id = collider.GetInstanceID();
    e.live = true;
    slotOf_[e.id] = slot;
    Refresh(slot, true);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    auto it = slotOf_.find(collider.GetInstanceID());
    if (it != slotOf_.end())
        FreeSlot(it->second);
}

void PhysicsWorld::ShapeChanged(Collider& collider) {
    auto it = slotOf_.find(collider.GetInstanceID());
    if (it != slotOf_.end())
        dirtySlots_.push_back(it->second);
}

void PhysicsWorld::FreeSlot(int slot) {
    Entry& e = entries_[slot];
    if (!e.live)
        return;
    grid_.Remove(slot);
    Unlink(slot);
    slotOf_.erase(e.id);
    if (e.loose)
        std::erase(loose_, slot);
    e = Entry{};
    freeSlots_.push_back(slot);
}

void PhysicsWorld::AddBody(RigidBody& body) {
    Ref<RigidBody> ref(&body);
    if (std::find(bodies_.begin(), bodies_.end(), ref) == bodies_.end())
        bodies_.push_back(ref);
}

void PhysicsWorld::RemoveBody(RigidBody& body) {
    Ref<RigidBody> ref(&body);
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), ref), bodies_.end());
}

void PhysicsWorld::SetCellSize(float size) {
    grid_ = BroadPhaseGrid(size);
    for (int slot = 0; slot < static_cast<int>(entries_.size()); ++slot)
        if (entries_[slot].live)
            grid_.Insert(slot, shapes_[slot].bounds);
}

// Keeping the broad phase current -------------------------------------------------------------

void PhysicsWorld::Unlink(int slot) {
    Entry& e = entries_[slot];
    auto it = slotsOfTransform_.find(e.transformId);
    if (it != slotsOfTransform_.end()) {
        std::erase(it->second, slot);
        if (it->second.empty())
            slotsOfTransform_.erase(it);
    }
    e.transformId = 0;
}

void PhysicsWorld::Refresh(int slot, bool rebin) {
    Entry& e = entries_[slot];
    Transform& t = e.collider->GetTransform();
    if (t.GetInstanceID() != e.transformId) {  // first look, or a new (derived) transform
        Unlink(slot);
        e.transformId = t.GetInstanceID();
        slotsOfTransform_[e.transformId].push_back(slot);
        e.transform = Ref<Transform>(&t);
    }
    e.changeCount = t.ChangeCount();
    t.WatchMoves(moveLog_);  // hear of its next move
    shapes_[slot] = e.collider->ComputeWorldShape();
    if (rebin || e.loose || grid_.SameCells(slot, shapes_[slot].bounds)) {
        if (!e.loose)
            grid_.Move(slot, shapes_[slot].bounds);
        return;  // a loose one is re-binned with the rest of the list
    }
    if (loose_.size() >= kMaxLoose)
        RebinLoose();  // rays test the list one by one: keep it short
    e.loose = true;
    loose_.push_back(slot);
}

void PhysicsWorld::RebinLoose() {
    for (int slot : loose_) {
        Entry& e = entries_[slot];
        if (!e.loose)
            continue;  // freed (and maybe reused) since
        e.loose = false;
        if (e.live)
            grid_.Move(slot, shapes_[slot].bounds);
    }
    loose_.clear();
}

void PhysicsWorld::Sync(bool rebin) {
    // Only what moved or changed shape since the last look is brought up to date.
    if (!dirtySlots_.empty() || !moveLog_->moved.empty())
        SyncMoved(rebin);
    if (rebin && !loose_.empty())
        RebinLoose();
}

void PhysicsWorld::SyncMoved(bool rebin) {
    for (int slot : dirtySlots_)
        if (entries_[slot].live && entries_[slot].ref)
            Refresh(slot, rebin);
    dirtySlots_.clear();
    moved_.swap(moveLog_->moved);
    for (ObjectId id : moved_) {
        auto it = slotsOfTransform_.find(id);
        if (it == slotsOfTransform_.end())
            continue;
        movedSlots_.assign(it->second.begin(), it->second.end());  // Refresh may relink
        for (int slot : movedSlots_) {
            Entry& e = entries_[slot];
            if (!e.live || e.transformId != id)
                continue;
            if (e.ref)
                Refresh(slot, rebin);  // moved, or its transform was replaced
            else
                FreeSlot(slot);  // freed without OnDeactivate (engine teardown)
        }
    }
    moved_.clear();
}

// Queries -------------------------------------------------------------------------------------

RayHit PhysicsWorld::MakeHit(int slot, const Ray& ray, const ShapeHit& hit) const {
    const Entry& e = entries_[slot];
    RayHit out;
    out.collider = e.ref;
    out.sceneObject = Ref<SceneObject>(&e.collider->GetSceneObject());
    if (e.bodyEpoch != SceneObject::StructureEpoch()) {  // bodies come and go with components
        e.body = Ref<RigidBody>(e.collider->AttachedRigidBody());
        e.bodyEpoch = SceneObject::StructureEpoch();
    }
    out.rigidbody = e.body;
    out.distance = hit.distance;
    out.point = ray.GetPoint(hit.distance);
    out.normal = hit.normal;
    return out;
}

PhysicsWorld::Filter::Filter(int layerMask, const QueryOptions& options)
    : mask(layerMask), skipTriggers(options.triggers == TriggerMode::Skip) {
    if (const SceneObject* object = options.ignore.Get())
        ignore = &object->GetTransform();
}

bool PhysicsWorld::Filter::Accepts(const Collider& collider) const {
    if (!mask.Contains(collider.Layer()))
        return false;
    if (skipTriggers && collider.IsTrigger())
        return false;
    return !ignore || !collider.GetTransform().IsChildOf(*ignore);
}

namespace {
bool Nearer(float d, ObjectId id, float bestD, ObjectId bestId) {
    return d < bestD || (d == bestD && id < bestId);
}

// True when the ray (unit direction) may meet the box within maxDistance (a slab test).
bool RayMayMeet(const Bounds& b, Vector3 origin, Vector3 direction, float maxDistance) {
    float t0 = 0, t1 = maxDistance;
    for (int a = 0; a < 3; ++a) {
        float o = origin[a], d = direction[a];
        if (d == 0) {
            if (o < b.min[a] || o > b.max[a])
                return false;
            continue;
        }
        float ta = (b.min[a] - o) / d, tb = (b.max[a] - o) / d;
        if (ta > tb)
            std::swap(ta, tb);
        t0 = ta > t0 ? ta : t0;
        t1 = tb < t1 ? tb : t1;
        if (t0 > t1)
            return false;
    }
    return true;
}
}  // namespace

std::optional<RayHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask,
                                            const QueryOptions& options) {
    if (!(maxDistance >= 0) || ray.direction.SqrMagnitude() < 0.5f)
        return std::nullopt;
    Sync(false);
    const Filter filter(layerMask, options);
    int bestSlot = -1;
    ShapeHit best{kInfinity, {}};
    auto test = [&](int slot) {
        const Entry& e = entries_[slot];
        if (!e.ref || !filter.Accepts(*e.collider))
            return best.distance;
        auto hit = RayShape(shapes_[slot], ray.origin, ray.direction, maxDistance);
        if (hit &&
            (bestSlot < 0 || Nearer(hit->distance, e.id, best.distance, entries_[bestSlot].id))) {
            bestSlot = slot;
            best = *hit;
        }
        return best.distance;
    };
    grid_.CastRay(ray.origin, ray.direction, maxDistance, test);
    for (int slot : loose_)  // a second look at one the grid also found changes nothing
        if (entries_[slot].loose && entries_[slot].live &&
            RayMayMeet(shapes_[slot].bounds, ray.origin, ray.direction,
                       std::min(maxDistance, best.distance)))
            test(slot);
    if (bestSlot < 0)
        return std::nullopt;
    return MakeHit(bestSlot, ray, best);
}

std::vector<RayHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                             const QueryOptions& options) {
    std::vector<RayHit> hits;
    if (!(maxDistance >= 0) || ray.direction.SqrMagnitude() < 0.5f)
        return hits;
    Sync();
    const Filter filter(layerMask, options);
    std::vector<std::tuple<float, ObjectId, int, ShapeHit>> found;
    grid_.CastRay(ray.origin, ray.direction, maxDistance, [&](int slot) {
        const Entry& e = entries_[slot];
        if (e.ref && filter.Accepts(*e.collider))
            if (auto hit = RayShape(shapes_[slot], ray.origin, ray.direction, maxDistance))
                found.emplace_back(hit->distance, e.id, slot, *hit);
        return kInfinity;
    });
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return Nearer(std::get<0>(a), std::get<1>(a), std::get<0>(b), std::get<1>(b));
    });
    for (auto& f : found)
        hits.push_back(MakeHit(std::get<2>(f), ray, std::get<3>(f)));
    return hits;
}

std::optional<RayHit> PhysicsWorld::RaycastBruteForce(const Ray& ray, float maxDistance,
                                                      int layerMask, const QueryOptions& options) {
    if (!(maxDistance >= 0) || ray.direction.SqrMagnitude() < 0.5f)
        return std::nullopt;
    Sync(false);  // the same current world shapes as Raycast, without the grid
    const Filter filter(layerMask, options);
    int bestSlot = -1;
    ShapeHit best{kInfinity, {}};
    for (int slot = 0; slot < static_cast<int>(entries_.size()); ++slot) {
        const Entry& e = entries_[slot];
        if (!e.live || !e.ref || !filter.Accepts(*e.collider))
            continue;
        auto hit = RayShape(shapes_[slot], ray.origin, ray.direction, maxDistance);
        if (hit &&
            (bestSlot < 0 || Nearer(hit->distance, e.id, best.distance, entries_[bestSlot].id))) {
            bestSlot = slot;
            best = *hit;
        }
    }
    if (bestSlot < 0)
        return std::nullopt;
    return MakeHit(bestSlot, ray, best);
}

std::vector<Ref<Collider>> PhysicsWorld::OverlapSphere(Vector3 center, float radius, int layerMask,
                                                       const QueryOptions& options) {
    std::vector<Ref<Collider>> out;
    if (!(radius >= 0))
        return out;
    Sync();
    const Filter filter(layerMask, options);
    std::vector<std::pair<ObjectId, int>> found;
    Bounds region{center - Vector3(radius, radius, radius),
                  center + Vector3(radius, radius, radius)};
    grid_.Query(region, [&](int slot) {
        const Entry& e = entries_[slot];
        if (!e.ref || !filter.Accepts(*e.collider))
            return;
        if (!shapes_[slot].bounds.Intersects(region))
            return;
        if (ShapeTouchesSphere(shapes_[slot], center, radius))
            found.emplace_back(e.id, slot);
    });
    std::sort(found.begin(), found.end());
    for (auto& [id, slot] : found)
        out.push_back(entries_[slot].ref);
    return out;
}

// Facade --------------------------------------------------------------------------------------

namespace {
PhysicsWorld& World() {
    return Engine::Current().GetModule<PhysicsWorld>();
}
}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask,
                                       const QueryOptions& options) {
    return World().Raycast(ray, maxDistance, layerMask, options);
}
std::optional<RayHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                       int layerMask, const QueryOptions& options) {
    return World().Raycast(Ray(origin, direction), maxDistance, layerMask, options);
}
std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                        const QueryOptions& options) {
    return World().RaycastAll(ray, maxDistance, layerMask, options);
}
std::vector<Ref<Collider>> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                                  const QueryOptions& options) {
    return World().OverlapSphere(center, radius, layerMask, options);
}
Vector3 Physics::Gravity() {
    return World().Gravity();
}
void Physics::SetGravity(Vector3 gravity) {
    World().SetGravity(gravity);
}

}  // namespace engine
