// The fixed-step half of PhysicsWorld: moving dynamic bodies, finding contacts and delivering
// their messages. Queries and registration live in PhysicsWorld.cpp.

#include <algorithm>
#include <limits>

#include "platform/core/Guard.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace engine {

namespace {

// Boxes must overlap by more than this on x and z, so a body flush against a wall doesn't count as
// standing on its top.
constexpr float kOverlapEpsilon = 1e-4f;

bool OverlapsHorizontally(const Bounds& a, const Bounds& b) {
    return a.max.x > b.min.x + kOverlapEpsilon && a.min.x < b.max.x - kOverlapEpsilon &&
           a.max.z > b.min.z + kOverlapEpsilon && a.min.z < b.max.z - kOverlapEpsilon;
}

// Objects that hear about a collider's contacts: its own, and its body's when that differs.
std::vector<Ref<SceneObject>> Recipients(Collider& c) {
    std::vector<Ref<SceneObject>> out{Ref<SceneObject>(&c.GetSceneObject())};
    if (RigidBody* body = c.AttachedRigidBody();
        body && &body->GetSceneObject() != &c.GetSceneObject())
        out.emplace_back(&body->GetSceneObject());
    return out;
}

template <class F>
void SendToComponents(const std::vector<Ref<SceneObject>>& objects, const char* callback, F&& fn) {
    for (const Ref<SceneObject>& objRef : objects) {
        SceneObject* obj = objRef.Get();
        // Checked as each object's turn comes, since a callback on an earlier object may have
        // destroyed or deactivated this one.
        if (!obj || !obj->ActiveInHierarchy())
            continue;
        // The list is taken before the first callback, so components added by a callback miss this
        // message, and destroyed ones are skipped through their refs.
        const std::vector<Ref<Component>> components = obj->GetComponents<Component>();
        for (const Ref<Component>& ref : components)
            if (Component* c = ref.Get())
                CallGuarded(c, callback, [&] { fn(*c); });
    }
}

Collision Describe(Collider& other, Vector3 point) {
    Collision c;
    c.collider = Ref<Collider>(&other);
    c.sceneObject = Ref<SceneObject>(&other.GetSceneObject());
    c.rigidbody = Ref<RigidBody>(other.AttachedRigidBody());
    c.tag = other.GetSceneObject().Tag();
    c.layer = other.GetSceneObject().Layer();
    c.point = point;
    return c;
}

}  // namespace

void PhysicsWorld::OnFixedStep(float fixedDeltaTime) {
    bodies_.erase(
        std::remove_if(bodies_.begin(), bodies_.end(), [](const Ref<RigidBody>& b) { return !b; }),
        bodies_.end());
    // contacts_ counts too: when the last body is gone, its open trigger contacts still need their
    // end messages.
    if (bodies_.empty() && contacts_.empty())
        return;  // nothing to move or touch: the queries keep the broad phase as they need it
    // Brings the stored shapes up to date before bodies are tested against them.
    Sync();
    // A copy keeps the loop valid should bodies_ change while bodies move.
    std::vector<Ref<RigidBody>> bodies = bodies_;
    for (const Ref<RigidBody>& ref : bodies)
        if (RigidBody* body = ref.Get(); body && body->IsActiveAndEnabled() && !body->IsKinematic())
            MoveBody(*body, fixedDeltaTime);
    // Contacts are searched at the poses the moves have just produced.
    Sync();
    std::map<PairKey, Contact> now;
    FindContacts(now);
    // Runs last because callbacks may change the scene, which must not happen while the loops
    // above walk bodies and entries.
    DeliverContacts(now);
}

// Collects the slots, valid in both entries_ and shapes_, of the body's solid colliders. Triggers,
// colliders that belong to a nested body and colliders without a slot are left out.
std::vector<int> PhysicsWorld::SolidSlotsOf(const RigidBody& body) {
    std::vector<int> slots;
    for (const Ref<Collider>& c : body.GetSceneObject().GetComponentsInChildren<Collider>()) {
        if (c->IsTrigger() || c->AttachedRigidBody() != &body)
            continue;
        auto it = slotOf_.find(c->GetInstanceID());
        if (it != slotOf_.end())
            slots.push_back(it->second);
    }
    return slots;
}

// Moves one dynamic body by its velocity and stops its fall on the highest solid top within reach.
// All its solid colliders are treated as one box for this. Only the vertical part of the move is
// adjusted; the sideways part is applied as it is.
void PhysicsWorld::MoveBody(RigidBody& body, float dt) {
    Vector3 velocity = body.Velocity();
    // Gravity changes the velocity before the move uses it: from rest, gravity -10 and dt 0.02
    // give -0.2, and so a drop of 0.004 in the first step.
    if (body.UseGravity())
        velocity += gravity_ * dt;
    Vector3 delta = velocity * dt;
    std::vector<int> own = SolidSlotsOf(body);
    // Level motion is checked as well, while a rising body passes through without a support test.
    if (!own.empty() && delta.y <= 0) {
        Bounds box = shapes_[own[0]].bounds;
        for (int slot : own)
            box = box.Union(shapes_[slot].bounds);
        const float bottom = box.min.y, middle = box.Center().y;
        Bounds moved{box.min + Vector3(delta.x, 0, delta.z),
                     box.max + Vector3(delta.x, 0, delta.z)};
        // Covers the box after its sideways move, stretched down by the fall, so that a floor
        // crossed within this step is found.
        Bounds region{Vector3(moved.min.x, bottom + delta.y - kContactSkin, moved.min.z),
                      moved.max};
        // With no support found, this keeps the landing test below false.
        float support = -std::numeric_limits<float>::infinity();
        grid_.Query(region, [&](int slot) {
            const Entry& e = entries_[slot];
            // The ref is tested first because e.collider may only be used while the collider
            // exists.
            if (!e.ref || e.collider->IsTrigger() || e.collider->AttachedRigidBody() == &body)
                return;
            const Bounds& other = shapes_[slot].bounds;
            if (!OverlapsHorizontally(other, moved))
                return;
            float top = other.max.y;
            // Below the body now, or pushed into it from above by a move (its top still under
            // the body's middle).
            bool below = top <= bottom + kContactSkin || top <= middle;
            // The top must also lie within this step's fall. With bottom 1.0 and delta.y -0.2, a
            // top at 0.9 counts but one at 0.5 is still too far down.
            if (below && top >= bottom + delta.y - kContactSkin)
                support = std::max(support, top);
        });
        if (bottom + delta.y <= support) {
            // Puts the bottom exactly on the support: bottom 1.0 and support 0.9 give -0.1 in
            // place of -0.2. If the support is above the bottom, the body is lifted.
            delta.y = support - bottom;
            // Landing clears the sideways velocity too, though this step's sideways delta is still
            // applied.
            velocity = Vector3::Zero();
        }
    }
    body.SetVelocity(velocity);
    if (delta.x != 0 || delta.y != 0 || delta.z != 0) {
        Transform& t = body.GetTransform();
        t.SetPosition(t.Position() + delta);
        for (int slot : own)
            Refresh(slot, true);  // bodies moved later this step see the new pose
    }
}

// Starts from bodies, so a pair without an enabled body on either side never appears. A pair with
// two bodies is met from both sides, and the key check keeps the first find.
void PhysicsWorld::FindContacts(std::map<PairKey, Contact>& out) {
    for (const Ref<RigidBody>& ref : bodies_) {
        RigidBody* body = ref.Get();
        if (!body || !body->IsActiveAndEnabled())
            continue;
        const bool dynamic = !body->IsKinematic();
        for (const Ref<Collider>& c : body->GetSceneObject().GetComponentsInChildren<Collider>()) {
            if (c->AttachedRigidBody() != body)
                continue;
            auto found = slotOf_.find(c->GetInstanceID());
            if (found == slotOf_.end())
                continue;
            const int aSlot = found->second;
            const Entry& a = entries_[aSlot];
            const WorldShape& aShape = shapes_[aSlot];
            // Widened by the skin so that shapes resting against each other still count as
            // touching.
            Bounds region = aShape.bounds.Expanded(kContactSkin);
            grid_.Query(region, [&](int slot) {
                const Entry& b = entries_[slot];
                const WorldShape& bShape = shapes_[slot];
                // Sharing a cell doesn't mean the boxes meet, so they are compared before the
                // costlier shape test.
                if (slot == aSlot || !b.ref || !bShape.bounds.Intersects(region))
                    return;
                RigidBody* otherBody = b.collider->AttachedRigidBody();
                if (otherBody == body)
                    return;
                bool trigger = a.collider->IsTrigger() || b.collider->IsTrigger();
                bool otherDynamic =
                    otherBody && otherBody->IsActiveAndEnabled() && !otherBody->IsKinematic();
                // Solid pairs need a dynamic side; a kinematic body against a static collider is
                // dropped here, but a trigger pair goes on.
                if (!trigger && !dynamic && !otherDynamic)
                    return;
                // Ordering the ids gives ids 7 and 3 the same key from either side. The trigger
                // flag is part of it, so a pair that turns from trigger to solid ends one contact
                // and begins another.
                PairKey key{std::min(a.id, b.id), std::max(a.id, b.id), trigger};
                if (out.count(key) || !ShapesTouch(aShape, bShape, kContactSkin))
                    return;
                Contact contact;
                contact.a = a.id < b.id ? a.ref : b.ref;
                contact.b = a.id < b.id ? b.ref : a.ref;
                contact.trigger = trigger;
                // The point of the second shape nearest to the first one's center, stored once and
                // used for both sides.
                contact.point = ShapeClosestPoint(bShape, aShape.center);
                out.emplace(key, contact);
            });
        }
    }
}

// Compares this step's contacts with the last step's to find what began and ended, then sends the
// messages. Takes over the contents of now.
void PhysicsWorld::DeliverContacts(std::map<PairKey, Contact>& now) {
    std::vector<Contact> exits, enters;
    // Only trigger contacts report their end; solid ones lapse without a message.
    for (auto& [key, contact] : contacts_)
        if (contact.trigger && !now.count(key))
            exits.push_back(contact);
    for (auto& [key, contact] : now)
        if (!contacts_.count(key))
            enters.push_back(contact);
    // Stored before any callback runs, so the next step compares against this result. The messages
    // work from the copies in exits and enters.
    contacts_ = std::move(now);

    // Each side hears about the other; either may die or be disabled by an earlier callback.
    auto trigger = [](const Contact& c, const char* name, void (Component::*fn)(Collider&)) {
        const Ref<Collider>* sides[2][2] = {{&c.a, &c.b}, {&c.b, &c.a}};
        for (auto& side : sides) {
            Collider* self = side[0]->Get();
            if (!self || !side[1]->Get())
                continue;
            SendToComponents(Recipients(*self), name, [&](Component& comp) {
                // Looked up again for each component, because the previous one's callback may have
                // destroyed the other collider.
                if (Collider* other = side[1]->Get())
                    (comp.*fn)(*other);
            });
        }
    };
    // Ends go out before begins, so a collider that passes from one trigger to another in a single
    // step leaves the first before entering the second.
    for (const Contact& c : exits)
        trigger(c, "OnTriggerEnd", &Component::OnTriggerEnd);
    for (const Contact& c : enters) {
        if (c.trigger) {
            trigger(c, "OnTriggerBegin", &Component::OnTriggerBegin);
            continue;
        }
        const Ref<Collider>* sides[2][2] = {{&c.a, &c.b}, {&c.b, &c.a}};
        for (auto& side : sides) {
            Collider* self = side[0]->Get();
            Collider* other = side[1]->Get();
            if (!self || !other)
                continue;
            // Built once per side, before its callbacks, so every component gets the tag and layer
            // read at this moment.
            Collision collision = Describe(*other, c.point);
            SendToComponents(Recipients(*self), "OnContactBegin",
                             [&](Component& comp) { comp.OnContactBegin(collision); });
        }
    }
}

}  // namespace engine
