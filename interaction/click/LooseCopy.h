#pragma once
// Copies that belong to no parent: they are made in the scene of the component that asks for them
// (a building's effects stay in the building's scene, whatever scene is active), at a world pose.

#include "platform/core/Core.h"
#include "platform/data/Data.h"

/// A copy of original at the world pose, as a root object of owner's scene.
engine::SceneObject* CopyIntoSceneOf(const engine::SceneObject& original,
                                     const engine::Component& owner, engine::Vector3 position,
                                     engine::Quaternion rotation);
