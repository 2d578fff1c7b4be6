#pragma once
// AnimationClip: what the animator knows of a clip: its name, length, frame rate and loop flag
// (frame counting in state behaviours, waits of a clip's length) and, for a clip that moves, its
// key poses (AnimationKeys.h), which the animator puts onto the bones under it.

#include <memory>
#include <string>

namespace engine {

struct AnimationKeys;

/// A clip of an animator controller.
struct AnimationClip {
    std::string name;         ///< Clip name.
    float length = 1.0f;      ///< Length in seconds (0 allowed: the state then times as 1 s).
    float frameRate = 30.0f;  ///< Frames per second (> 0).
    bool loop = false;        ///< Whether the clip loops (reported in state info).
    std::shared_ptr<const AnimationKeys> keys;  ///< Key poses; none for a clip that moves nothing.
};

/// A clip playing on a layer, with its blend weight (1 unless a cross-fade is running).
struct AnimatorClipInfo {
    AnimationClip clip;   ///< The clip.
    float weight = 1.0f;  ///< Its blend weight, 0..1.
};

}  // namespace engine
