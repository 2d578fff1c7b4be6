/*
 * Keeps a node's local pose and derives its world pose on demand. Setters store local values and
 * end in MarkDirty, which flags the subtree; LocalToWorldMatrix later rebuilds stale matrices from
 * the parent down. World setters convert into the parent's space and reuse the local ones. The
 * tree itself lives in SceneObject, so the hierarchy methods here edit the owner's lists, and
 * SetParent also reports changed activity to the engine's Lifecycle. A transform therefore needs
 * its owner set before its pose is marked or read in world space.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/detail/Lifecycle.h"

namespace engine {

void Transform::SetLocalPosition(const Vector3& position) {
    localPosition_ = position;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    localRotation_ = rotation.Normalized();
    MarkDirty();
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(Quaternion::Euler(degrees));
}

void Transform::SetLocalScale(const Vector3& scale) {
    localScale_ = scale;
    MarkDirty();
}

// A watch that has not fired adds its record now, in the same form as a move.
Transform::~Transform() {
    if (moveLog_)
        moveLog_->moved.push_back({GetInstanceID(), moveTag_});
}

// Arms a watch for one report: MarkDirty drops the log after writing to it, so later moves need a
// new call.
void Transform::WatchMoves(std::shared_ptr<TransformMoveLog> log, std::uint32_t tag) {
    moveLog_ = std::move(log);
    moveTag_ = tag;
}

// Walks the whole subtree even when a node is already dirty, because each descendant has its own
// change count and watch to serve.
void Transform::MarkDirty() {
    dirty_ = true;
    ++changeCount_;
    ++worldChangeEpoch_;
    if (moveLog_) {
        moveLog_->moved.push_back({GetInstanceID(), moveTag_});
        moveLog_.reset();
    }
    for (auto& child : GetSceneObject().Children())
        child->GetTransform().MarkDirty();
}

void Transform::CopyPoseFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
}

// Recursion climbs only as far as the first clean ancestor, whose cached matrix is reused. The
// returned reference is to the cache, so its content changes when a later call rebuilds it.
const Matrix4x4& Transform::LocalToWorldMatrix() const {
    if (dirty_) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        Transform* parent = Parent();
        world_ = parent ? parent->LocalToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

Vector3 Transform::Position() const {
    return LocalToWorldMatrix().GetPosition();
}

void Transform::SetPosition(const Vector3& position) {
    Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

// Multiplied up the chain from local rotations, not taken from the matrix, so the cost grows with
// depth.
Quaternion Transform::Rotation() const {
    Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    Transform* parent = Parent();
    SetLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(Quaternion::Euler(degrees));
}

Vector3 Transform::LossyScale() const {
    return LocalToWorldMatrix().LossyScale();
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return LocalToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return LocalToWorldMatrix().Inverse().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(Rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    return LocalToWorldMatrix().MultiplyVector(vector);
}

void Transform::Translate(const Vector3& offset, bool local) {
    SetPosition(Position() + (local ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const Vector3& degrees, bool local) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (local)
        SetLocalRotation(localRotation_ * Quaternion::Euler(degrees));
    else
        SetRotation(Quaternion::Euler(degrees) * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 forward = target - Position();
    // The limit is on the squared length: a target closer than 1e-6 units gives no usable
    // direction, and the rotation stays.
    if (forward.SqrMagnitude() < 1e-12f)
        return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

// Hierarchy -----------------------------------------------------------------------------------

Transform* Transform::Parent() const {
    SceneObject* parent = GetSceneObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    SceneObject& self = GetSceneObject();
    SceneObject* newParent = parent ? &parent->GetSceneObject() : nullptr;
    // Already in place: the sibling order stays as it is, whereas attaching again would move the
    // object to the end.
    if (newParent == self.Parent() && (newParent || self.scene_))
        return;
    // IsChildOf starts its walk at the transform itself, so making an object its own parent is
    // refused here too.
    if (parent && parent->IsChildOf(*this)) {
        Debug::LogError("SetParent: '" + self.Name() +
                        "' cannot become a child of its own descendant '" + newParent->Name() +
                        "'");
        return;
    }
    // World values and scene are read before Detach, which clears the parent and scene they come
    // from.
    Vector3 worldPosition = Position();
    Quaternion worldRotation = Rotation();
    Vector3 worldScale = LossyScale();
    Scene* scene = self.GetScene();
    bool wasActive = self.ActiveInHierarchy();

    std::unique_ptr<SceneObject> owned = self.Detach();
    if (!owned)
        return;
    if (!newParent && !scene)
        scene = &Engine::Current().ActiveScene();
    SceneObject::Attach(std::move(owned), newParent, newParent ? nullptr : scene);

    if (worldPositionStays) {
        Transform* p = Parent();
        localPosition_ = p ? p->InverseTransformPoint(worldPosition) : worldPosition;
        localRotation_ = p ? Quaternion::Inverse(p->Rotation()) * worldRotation : worldRotation;
        Vector3 parentScale = p ? p->LossyScale() : Vector3::One();
        // A world scale of 6 under a parent scale of 2 gives 3; under 0 no local value could
        // restore it, so 6 is kept.
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ =
            Vector3(safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                    safeDiv(worldScale.z, parentScale.z));
    }
    // Needed even when the local pose is kept, as the world pose now follows another parent.
    MarkDirty();

    // Detach and Attach leave activeInHierarchy_ alone, so a change is settled here, once the pose
    // is final and callbacks can read it.
    bool nowActive = self.ActiveSelf() && (!newParent || newParent->ActiveInHierarchy());
    if (nowActive != wasActive) {
        Lifecycle& life = Engine::Current().Life();
        if (nowActive)
            life.Activate(self);
        else
            life.Deactivate(self);
    }
}

int Transform::ChildCount() const {
    return static_cast<int>(GetSceneObject().Children().size());
}

Transform* Transform::GetChild(int index) const {
    const auto& children = GetSceneObject().Children();
    if (index < 0 || index >= static_cast<int>(children.size())) {
        Debug::LogError("Transform child out of bounds: index " + std::to_string(index) + " of '" +
                        GetSceneObject().Name() + "' (" + std::to_string(children.size()) +
                        " children)");
        return nullptr;
    }
    return &children[static_cast<std::size_t>(index)]->GetTransform();
}

// Each path part takes the first child of that name, active or not, without trying later
// namesakes: with two children A, only the second holding B, "A/B" finds nothing. An empty path
// also gives none.
Ref<Transform> Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto& child : current->GetSceneObject().Children()) {
            if (child->Name() == name) {
                next = &child->GetTransform();
                break;
            }
        }
        if (!next)
            return {};
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return current == this ? Ref<Transform>() : Ref<Transform>(const_cast<Transform*>(current));
}

int Transform::GetSiblingIndex() const {
    SceneObject& self = GetSceneObject();
    const auto& list = self.Parent() ? self.Parent()->Children() : self.GetScene()->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &self)
            return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    SceneObject& self = GetSceneObject();
    auto& list = self.Parent() ? self.Parent()->children_ : self.GetScene()->roots_;
    int current = GetSiblingIndex();
    // The index counts places after removal: moving A to 2 in A, B, C leaves B, C after the erase
    // and ends as B, C, A. SetAsLastSibling relies on this clamp.
    int target = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (current == target)
        return;
    std::unique_ptr<SceneObject> owned = std::move(list[static_cast<std::size_t>(current)]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + target, std::move(owned));
    SceneObject::NoteStructureChange();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

Transform& Transform::Root() const {
    const Transform* t = this;
    while (Transform* p = t->Parent())
        t = p;
    return const_cast<Transform&>(*t);
}

bool Transform::IsChildOf(const Transform& parent) const {
    for (const Transform* t = this; t; t = t->Parent())
        if (t == &parent)
            return true;
    return false;
}

}  // namespace engine
