#pragma once
// Transform: an object's pose in the hierarchy (every scene object has exactly one, its first
// component). Local pose is stored; the world matrix is cached and recomputed when a dirty flag
// says the object or an ancestor moved. The hierarchy itself (parent, ordered children) lives in
// the SceneObject; the Transform exposes it too (parent, children by index, sibling order).

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/math/Math.h"

namespace engine {

/// Watched transforms that changed since the watcher last looked (see WatchMoves).
struct TransformMoveLog {
    /// One logged change: the transform's id and the tag its watcher gave with WatchMoves.
    struct Move {
        ObjectId id = 0;        ///< The transform's instance id.
        std::uint32_t tag = 0;  ///< The watcher's own number for it (0 when none was given).
    };
    std::vector<Move> moved;  ///< In the order of their first change; the reader clears it.
};

/// Position, rotation and scale of a scene object, relative to its parent.
class Transform : public Component {
  public:
    /// The identity pose: origin, no rotation, scale one.
    Transform() = default;
    ~Transform() override;

    // Local pose --------------------------------------------------------------------------------
    /// Position relative to the parent.
    const Vector3& LocalPosition() const { return localPosition_; }
    /// Sets the position relative to the parent; children move with it.
    void SetLocalPosition(const Vector3& position);
    /// Rotation relative to the parent.
    const Quaternion& LocalRotation() const { return localRotation_; }
    /// Sets the rotation relative to the parent.
    void SetLocalRotation(const Quaternion& rotation);
    /// Local rotation as Euler angles in degrees, each in [0, 360).
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    /// Sets the local rotation from Euler angles in degrees.
    void SetLocalEulerAngles(const Vector3& degrees);
    /// Scale relative to the parent.
    const Vector3& LocalScale() const { return localScale_; }
    /// Sets the scale relative to the parent.
    void SetLocalScale(const Vector3& scale);

    // World pose --------------------------------------------------------------------------------
    /// World position.
    Vector3 Position() const;
    /// Sets the local position so that the world position is this one.
    void SetPosition(const Vector3& position);
    /// World rotation.
    Quaternion Rotation() const;
    /// Sets the local rotation so that the world rotation is this one.
    void SetRotation(const Quaternion& rotation);
    /// World rotation as Euler angles in degrees.
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    /// Sets the world rotation from Euler angles in degrees.
    void SetEulerAngles(const Vector3& degrees);
    /// Approximate world scale (exact without skew).
    Vector3 LossyScale() const;
    /// Sets local position and rotation from a world pose in one step.
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    /// World direction of local +Z.
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    /// World direction of local +Y.
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    /// World direction of local +X.
    Vector3 Right() const { return Rotation() * Vector3::Right(); }

    /// Local-to-world matrix (cached).
    const Matrix4x4& LocalToWorldMatrix() const;
    /// World-to-local matrix.
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    /// Local point to world point.
    Vector3 TransformPoint(const Vector3& point) const;
    /// World point to local point.
    Vector3 InverseTransformPoint(const Vector3& point) const;
    /// Local direction to world direction (rotation only).
    Vector3 TransformDirection(const Vector3& direction) const { return Rotation() * direction; }
    /// World direction to local direction (rotation only).
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    /// Local vector to world vector (rotation and scale).
    Vector3 TransformVector(const Vector3& vector) const;

    /// Moves by an offset along the object's own axes (or world axes with local = false).
    void Translate(const Vector3& offset, bool local = true);
    /// Rotates by Euler degrees, about the local axes (or world axes with local = false).
    void Rotate(const Vector3& degrees, bool local = true);
    /// Turns so that forward points at the target.
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::Up());

    // Hierarchy ---------------------------------------------------------------------------------
    /// Parent transform, or null for a root.
    Transform* Parent() const;
    /// Re-parents (null: to the scene root), keeping the world pose when worldPositionStays.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    /// Number of children.
    int ChildCount() const;
    /// The child at index; null and an error line when out of range.
    Transform* GetChild(int index) const;
    /// Finds a descendant by name, or by a path of names separated by '/'; none when missing.
    Ref<Transform> Find(std::string_view path) const;
    /// Position among the siblings.
    int GetSiblingIndex() const;
    /// Moves among the siblings (clamped to the valid range).
    void SetSiblingIndex(int index);
    /// Moves to the front of the siblings (drawn first, listed first).
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    /// Moves to the end of the siblings (drawn last, listed last).
    void SetAsLastSibling();
    /// The topmost ancestor (self for a root).
    Transform& Root() const;
    /// True when this is parent or one of its descendants.
    bool IsChildOf(const Transform& parent) const;

    /// Incremented whenever the world pose may have changed (self or an ancestor moved).
    std::uint32_t ChangeCount() const { return changeCount_; }
    /// Incremented whenever any transform's world pose may have changed, so a system that
    /// caches world poses (the physics broad phase) can skip its per-object check when nothing
    /// moved. Only compare it for equality.
    static std::uint64_t WorldChangeEpoch() { return worldChangeEpoch_; }
    /// Adds this transform's id to log at its next world pose change and when it is destroyed,
    /// once per call (call again to hear of the next change). One log per transform: a later
    /// call replaces the earlier log, a null log stops it. The tag is logged with the id, so the
    /// watcher can find its record without a search (it must still check the id).
    void WatchMoves(std::shared_ptr<TransformMoveLog> log, std::uint32_t tag = 0);

  protected:
    /// Marks the world matrix stale for this transform and every descendant.
    void MarkDirty();
    /// Copies the local pose from another transform (used when a derived transform replaces one).
    void CopyPoseFrom(const Transform& other);
    friend class SceneObject;

  private:
    Vector3 localPosition_ = Vector3::Zero();
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_ = Vector3::One();
    mutable Matrix4x4 world_ = Matrix4x4::Identity();
    mutable bool dirty_ = true;
    std::uint32_t changeCount_ = 0;
    std::shared_ptr<TransformMoveLog> moveLog_;  // armed while set
    std::uint32_t moveTag_ = 0;
    static inline std::uint64_t worldChangeEpoch_ = 0;
};

}  // namespace engine
