#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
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
        watches_.emplace_back();
        shapes_.emplace_back();
    }
    Entry& e = entries_[slot];
    e.ref = Ref<Collider>(&collider);
    e.collider = &collider;
    e.id = collider.GetInstanceID();
    watches_[slot].object = &collider.GetSceneObject();
    watches_[slot].live = true;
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
    Watch& w = watches_[slot];
    if (!w.live)
        return;
    grid_.Remove(slot);
    Unlink(slot);
    slotOf_.erase(entries_[slot].id);
    if (w.loose)
        std::erase(loose_, slot);
    entries_[slot] = Entry{};
    w = Watch{};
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
    Sync();  // no loose or stale collider carries over into the new grid
    grid_ = BroadPhaseGrid(size);
    for (int slot = 0; slot < static_cast<int>(entries_.size()); ++slot)
        if (watches_[slot].live)
            grid_.Insert(slot, shapes_[slot].bounds);
}

// Keeping the broad phase current -------------------------------------------------------------

void PhysicsWorld::Unlink(int slot) {
    Watch& w = watches_[slot];
    auto it = slotsOfTransform_.find(w.transformId);
    if (it != slotsOfTransform_.end()) {
        std::erase(it->second, slot);
        if (it->second.empty())
            slotsOfTransform_.erase(it);
    }
    w.transformId = 0;
}

void PhysicsWorld::Refresh(int slot, bool rebin) {
    Entry& e = entries_[slot];
    Watch& w = watches_[slot];
    Transform& t = e.collider->GetTransform();
    if (t.GetInstanceID() != w.transformId) {  // first look, or a new (derived) transform
        Unlink(slot);
        w.transformId = t.GetInstanceID();
        std::vector<int>& slots = slotsOfTransform_[w.transformId];
        slots.push_back(slot);
        if (slots.size() > 1)
            for (int other : slots)
                watches_[other].sharedTransform = true;  // its moves are found by a search
    }
    t.WatchMoves(moveLog_, static_cast<std::uint32_t>(slot) + 1);  // hear of its next move
    w.stale = false;
    shapes_[slot] = e.collider->ComputeWorldShape();
    w.localRadius = e.collider->LocalBoundingRadius();
    w.originReach = w.localRadius + e.collider->Center().Magnitude();
    if (rebin || w.loose || grid_.SameCells(slot, shapes_[slot].bounds)) {
        if (!w.loose)
            grid_.Move(slot, shapes_[slot].bounds);
        return;  // a loose one is re-binned with the rest of the list
    }
    if (loose_.size() >= kMaxLoose)
        RebinLoose();  // rays test the list one by one: keep it short
    w.loose = true;
    loose_.push_back(slot);
}

void PhysicsWorld::RebinLoose() {
    for (int slot : loose_) {
        Watch& w = watches_[slot];
        if (!w.loose)
            continue;  // freed (and maybe reused) since
        w.loose = false;
        if (!w.live)
            continue;
        if (!w.stale)
            grid_.Move(slot, shapes_[slot].bounds);
        else if (entries_[slot].ref)
            Refresh(slot, true);  // not loose any more: moves it into its cells
        else
            FreeSlot(slot);  // freed without OnDeactivate (engine teardown)
    }
    loose_.clear();
}

inline void PhysicsWorld::MarkStale(int slot) {
    Watch& w = watches_[slot];
    if (w.stale)
        return;
    if (!w.loose && loose_.size() >= kMaxLoose)
        RebinLoose();  // rays test the list one by one: keep it short
    w.stale = true;    // its transform is not watched again until it is refreshed
    if (!w.loose) {
        w.loose = true;
        loose_.push_back(slot);
    }
}

void PhysicsWorld::RefreshStale() {
    for (int slot : loose_) {
        const Watch& w = watches_[slot];
        if (w.loose && w.live && w.stale && entries_[slot].ref)
            Refresh(slot, false);  // stays loose: its cells wait for the next re-binning
    }
}

namespace {
// True unless the sphere around center lies beyond the ray's reach (unit direction): the point
// of the reach nearest to the center is tested against the radius with a little slack, so
// rounding never turns a touching ray into a miss. NaN passes, and the exact test decides.
inline bool RayMayMeetSphere(Vector3 center, float radius, const Ray& ray, float maxDistance) {
    const Vector3 v = center - ray.origin;
    const float along = std::clamp(Vector3::Dot(v, ray.direction), 0.0f, maxDistance);
    const float r = radius * 1.001f + 1e-5f * (1.0f + along);
    return !((v - ray.direction * along).SqrMagnitude() > r * r);
}
}  // namespace

inline bool PhysicsWorld::MayMeetStale(int slot, const Ray& ray, float maxDistance) const {
    // A sphere that holds the shape in its current pose. A root's world pose is its local pose
    // (no shear): a sphere around its origin reaching the collider's reach from there times the
    // largest axis scale, read from the transform alone, which the move has just touched.
    const Watch& w = watches_[slot];
    const SceneObject& object = *w.object;  // alive: a live slot's collider is
    if (object.Parent())
        return MayMeetStaleChild(slot, ray, maxDistance);
    const Transform& t = object.GetTransform();
    const Vector3& s = t.LocalScale();
    const float x = std::fabs(s.x), y = std::fabs(s.y), z = std::fabs(s.z);
    if (x + y + z != x + y + z)
        return true;  // a NaN scale: the exact test decides
    return RayMayMeetSphere(t.LocalPosition(), w.originReach * std::max({x, y, z}), ray,
                            maxDistance);
}

bool PhysicsWorld::MayMeetStaleChild(int slot, const Ray& ray, float maxDistance) const {
    // Below a parent the world matrix may shear: a sphere around the shape's world center, its
    // local radius times the largest axis scale.
    const Transform& t = watches_[slot].object->GetTransform();
    const Matrix4x4& m = t.LocalToWorldMatrix();
    float scale2 = 0;
    for (int i = 0; i < 3; ++i) {
        const Vector4 c = m.GetColumn(i);
        const float length2 = c.x * c.x + c.y * c.y + c.z * c.z;
        scale2 = length2 > scale2 || length2 != length2 ? length2 : scale2;
    }
    if (scale2 != scale2)
        return true;  // a NaN scale: the exact test decides
    return RayMayMeetSphere(m.MultiplyPoint3x4(entries_[slot].collider->Center()),
                            watches_[slot].localRadius * std::sqrt(scale2), ray, maxDistance);
}

void PhysicsWorld::Sync(bool rebin) {
    // Only what moved or changed shape since the last look is brought up to date. While the
    // engine ends, objects may be freed without OnDeactivate: every moved collider is then
    // looked at through its handle at once, so no stale one is left for a ray to read.
    rebin = rebin || engine_.HasEnded();
    if (!dirtySlots_.empty() || !moveLog_->moved.empty())
        SyncMoved(rebin);
    if (rebin && !loose_.empty())
        RebinLoose();
}

void PhysicsWorld::SyncMoved(bool rebin) {
    for (int slot : dirtySlots_)
        if (watches_[slot].live && entries_[slot].ref)
            Refresh(slot, rebin);  // shape edits are rare: always resolved at once
    dirtySlots_.clear();
    moved_.swap(moveLog_->moved);
    auto moved = [&](int slot, ObjectId id) {
        const Watch& w = watches_[slot];
        if (!w.live || w.transformId != id)
            return;
        if (!rebin)
            MarkStale(slot);  // a ray reads its pose when it may meet it, a replaced transform too
        else if (!entries_[slot].ref)
            FreeSlot(slot);  // freed without OnDeactivate (engine teardown)
        else
            Refresh(slot, rebin);  // moved, or its transform was replaced
    };
    for (const TransformMoveLog::Move& move : moved_) {
        // The tag names the slot that armed the log: no search unless it shares its transform.
        const std::size_t tagged = move.tag - std::size_t{1};
        if (move.tag != 0 && tagged < watches_.size() && watches_[tagged].live &&
            watches_[tagged].transformId == move.id && !watches_[tagged].sharedTransform) {
            moved(static_cast<int>(tagged), move.id);
            continue;
        }
        auto it = slotsOfTransform_.find(move.id);
        if (it == slotsOfTransform_.end())
            continue;
        movedSlots_.assign(it->second.begin(), it->second.end());  // Refresh may relink
        for (int slot : movedSlots_)
            moved(slot, move.id);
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
    // The grid leaves out the loose colliders (their cells lag behind, a stale one's shape too):
    // they are tested one by one after it. Refreshing a loose collider leaves the list as it is.
    grid_.CastRay(ray.origin, ray.direction, maxDistance, test, loose_);
    for (int slot : loose_) {
        const Watch& w = watches_[slot];
        if (!w.loose || !w.live)
            continue;
        const float reach = std::min(maxDistance, best.distance);
        if (w.stale) {
            // The sphere first: it reads only what the move itself touched.
            if (!MayMeetStale(slot, ray, reach))
                continue;
            const Entry& e = entries_[slot];
            if (!e.ref || !filter.Accepts(*e.collider))
                continue;
            Refresh(slot, false);
        }
        if (RayMayMeet(shapes_[slot].bounds, ray.origin, ray.direction, reach))
            test(slot);
    }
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
    RefreshStale();
    const Filter filter(layerMask, options);
    int bestSlot = -1;
    ShapeHit best{kInfinity, {}};
    for (int slot = 0; slot < static_cast<int>(entries_.size()); ++slot) {
        const Entry& e = entries_[slot];
        if (!e.ref || !filter.Accepts(*e.collider))  // a free slot has no handle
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
