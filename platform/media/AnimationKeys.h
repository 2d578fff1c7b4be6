#pragma once
// AnimationKeys: the key poses of a clip that moves. Each entry names a bone (a transform name
// under the animator) and lists local rotation keys (Euler degrees) and local position keys at
// times in seconds from the clip's start. Between keys a pose is interpolated linearly (rotations
// along the shorter arc); before the first key and after the last the nearest key holds. A clip
// without keys moves nothing.
//
// JSON form, in a clip object of a controller file:
//   "keys": [{"bone": "UpperArm.R",
//             "rotation": [{"t": 0, "x": 0, "y": 0, "z": 0}, {"t": 0.5, "x": 0, "y": 0, "z":
//             -120}], "position": [{"t": 0, "x": 0, "y": 1, "z": 0}]}]
// Keys of a list must come in rising time order.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"

namespace engine {

/// One key: a value at a time in seconds.
struct AnimationKey {
    float time = 0;   ///< Seconds from the clip's start.
    Vector3 value{};  ///< Euler degrees (rotation) or a local position.
};

/// The keys of one bone.
struct AnimationBoneKeys {
    std::string bone;                    ///< Name of the transforms it moves.
    std::vector<AnimationKey> rotation;  ///< Local rotation keys (may be empty).
    std::vector<AnimationKey> position;  ///< Local position keys (may be empty).

    /// The local rotation at time, or none without rotation keys.
    std::optional<Quaternion> RotationAt(float time) const;
    /// The local position at time, or none without position keys.
    std::optional<Vector3> PositionAt(float time) const;
};

/// The key poses of a clip.
struct AnimationKeys {
    std::vector<AnimationBoneKeys> bones;  ///< One entry per bone, in file order.
};

/// Reads a "keys" array into keys; false with error naming the faulty entry otherwise.
bool ReadAnimationKeys(const nlohmann::json& value, AnimationKeys& keys, std::string& error);

}  // namespace engine
