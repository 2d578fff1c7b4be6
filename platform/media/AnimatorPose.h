#pragma once
// AnimatorPose: puts the key poses of the clips an animator plays onto the transforms under it.
// After each update every layer's playing clip is sampled at the state's time (looping clips
// wrap, others hold their last pose); during a cross-fade the two clips blend by the fade's
// weight, and a bone keyed by one side only blends with its rest pose (its local pose when it was
// first moved). Bones that no playing clip keys are left alone.
//
// Bones are found by name among the animator's object and its descendants, once per name; the
// lookup is made again when one of the found transforms is gone.

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"

namespace engine {

class Animator;
struct AnimationClip;

/// Samples an animator's clips onto its bones.
class AnimatorPose {
  public:
    /// Writes the pose of every layer's playing clips (nothing when none has keys).
    void Apply(Animator& animator);
    /// The seconds into clip at normalized time (wrapped when it loops, else held at its end).
    static float ClipTime(const AnimationClip& clip, float normalizedTime);

  private:
    struct Bone {
        Ref<Transform> transform;
        Vector3 restPosition;
        Quaternion restRotation;
    };
    /// The transforms named name under root (found again when one is gone).
    std::vector<Bone>& Bones(Transform& root, const std::string& name);

    std::unordered_map<std::string, std::vector<Bone>> bones_;
};

}  // namespace engine
