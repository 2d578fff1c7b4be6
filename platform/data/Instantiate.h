#pragma once
// Instantiate: copies of object trees and prefab instances.
//
// Instantiate(original, parent, position, rotation) makes a deep copy of original's tree: every
// object (name, active flag, layer, tag, local pose) and every component, with every declared
// field copied; references inside the copied tree point at the copy, references to anything
// outside keep their target; events copy their persistent listeners (not code listeners). The
// copy's root is named "<name> (Clone)". Without a parent the root goes to the active scene at
// the original's world pose; with a parent it keeps the original's local pose under it; a given
// position / rotation is a world pose. OnCreate and OnActivate of the copy run after all fields are
// copied, in creation order, and only for active objects. A component whose type is not
// registered is copied with its default fields and a warning.
//
// Instantiate(prefab, ...) builds the prefab's tree the same way (see SceneFile.h); when the
// prefab has errors they are logged and nothing is made (null).

#include <optional>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/math/Math.h"

namespace engine {

class Prefab;

/// Deep copy of original's tree (see above); never null for a live original.
SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr,
                         std::optional<Vector3> position = std::nullopt,
                         std::optional<Quaternion> rotation = std::nullopt);

/// Copies original's object tree and returns the copy's counterpart of original.
template <class T>
T* Instantiate(
    const T& original, Transform* parent = nullptr, std::optional<Vector3> position = std::nullopt,
    std::optional<Quaternion> rotation = std::nullopt) requires(std::is_base_of_v<Component, T>);

/// A new instance of the prefab; null (with the errors logged) when it cannot be built.
SceneObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr,
                         std::optional<Vector3> position = std::nullopt,
                         std::optional<Quaternion> rotation = std::nullopt);

namespace detail {
/// Copies the tree and returns the copy of `counterpartOf` (a component of the tree).
Component* InstantiateComponent(const Component& original, Transform* parent,
                                std::optional<Vector3> position,
                                std::optional<Quaternion> rotation);
}  // namespace detail

template <class T>
T* Instantiate(const T& original, Transform* parent, std::optional<Vector3> position,
               std::optional<Quaternion> rotation) requires(std::is_base_of_v<Component, T>) {
    return dynamic_cast<T*>(detail::InstantiateComponent(original, parent, position, rotation));
}

}  // namespace engine
