#pragma once
// QueryOptions: what a ray cast or overlap leaves out beyond its layer mask.

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace engine {

/// Whether a query reports trigger colliders.
enum class TriggerMode : int {
    Hit = 0,   ///< Triggers are hit like solid colliders (the default).
    Skip = 1,  ///< Triggers are passed through.
};

/// Options of a query: Physics::Raycast(ray, 10, mask, {.triggers = TriggerMode::Skip,
/// .ignore = heldItem}).
struct QueryOptions {
    TriggerMode triggers = TriggerMode::Hit;  ///< Hit triggers (default) or skip them.
    /// One object left out together with every child of it (the held item); none leaves out
    /// nothing, and so does a handle to an object that has died.
    Ref<SceneObject> ignore;
};

}  // namespace engine
