/*
 * Turns the clips playing on each layer into local rotations and positions. Apply works layer by
 * layer: it takes the first current and first next clip, converts state times to seconds with
 * ClipTime, gathers the keyed bone names and writes the blended values to the transforms that
 * Bones returns. Bones caches those transforms with their rest pose, which stands in for a side
 * that has no key. Layers run in index order, so a later layer overwrites what an earlier one
 * wrote to the same bone.
 */
#include "platform/media/AnimatorPose.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/SceneObject.h"
#include "platform/media/AnimationKeys.h"
#include "platform/media/Animator.h"

namespace engine {

namespace {

// Depth-first, parent before children. Every match is kept, so several objects sharing a bone's
// name all receive the same keys.
void Collect(Transform& at, const std::string& name, std::vector<Transform*>& out) {
    if (at.GetSceneObject().Name() == name)
        out.push_back(&at);
    for (int i = 0; i < at.ChildCount(); ++i)
        if (Transform* child = at.GetChild(i))
            Collect(*child, name, out);
}

const AnimationBoneKeys* KeysOf(const AnimationKeys* keys, const std::string& bone) {
    if (!keys)
        return nullptr;
    for (const AnimationBoneKeys& entry : keys->bones)
        if (entry.bone == bone)
            return &entry;
    return nullptr;
}

}  // namespace

// With a 2 second clip, time 2.25 gives 0.25 x 2 = 0.5 s when looping and 2 s otherwise. An
// infinite time on a looping clip, or NaN on either kind, ends as 0.
float AnimatorPose::ClipTime(const AnimationClip& clip, float normalizedTime) {
    float fraction = normalizedTime;
    if (clip.loop)
        fraction = normalizedTime - std::floor(normalizedTime);
    else
        fraction = std::clamp(normalizedTime, 0.0f, 1.0f);
    return std::isfinite(fraction) ? fraction * clip.length : 0.0f;
}

std::vector<AnimatorPose::Bone>& AnimatorPose::Bones(Transform& root, const std::string& name) {
    auto it = bones_.find(name);
    // An empty list passes this test too, so a name that matched nothing is not searched for
    // again.
    if (it != bones_.end() && std::all_of(it->second.begin(), it->second.end(),
                                          [](const Bone& bone) { return bool(bone.transform); }))
        return it->second;
    // By now the surviving transforms hold animated values, so their rest pose must come from the
    // old entries rather than from the fresh read below.
    std::vector<Bone> previous = it == bones_.end() ? std::vector<Bone>{} : it->second;
    std::vector<Transform*> found;
    Collect(root, name, found);
    std::vector<Bone> bones;
    for (Transform* transform : found) {
        Bone bone{Ref<Transform>(transform), transform->LocalPosition(),
                  transform->LocalRotation()};
        for (const Bone& known : previous)  // a bone seen before keeps its rest pose
            if (known.transform.Get() == transform)
                bone = known;
        bones.push_back(bone);
    }
    return bones_[name] = std::move(bones);
}

void AnimatorPose::Apply(Animator& animator) {
    for (int layer = 0; layer < animator.LayerCount(); ++layer) {
        const std::vector<AnimatorClipInfo> current = animator.GetCurrentAnimatorClipInfo(layer);
        const std::vector<AnimatorClipInfo> next = animator.GetNextAnimatorClipInfo(layer);
        const AnimationKeys* from = current.empty() ? nullptr : current.front().clip.keys.get();
        const AnimationKeys* to = next.empty() ? nullptr : next.front().clip.keys.get();
        if (!from && !to)
            continue;
        const float fromTime =
            from ? ClipTime(current.front().clip,
                            animator.GetCurrentAnimatorStateInfo(layer).normalizedTime)
                 : 0.0f;
        const float toTime = to ? ClipTime(next.front().clip,
                                           animator.GetNextAnimatorStateInfo(layer).normalizedTime)
                                : 0.0f;
        // Fading depends on there being a next clip, not on its keys: when that clip has none, the
        // bones of the current clip blend towards their rest pose.
        const bool fading = !next.empty();
        const float weight = fading ? next.front().weight : 0.0f;

        std::vector<const std::string*> names;
        // Lists each bone once even if both clips key it, so the blend below is written a single
        // time per layer.
        for (const AnimationKeys* keys : {from, to})
            if (keys)
                for (const AnimationBoneKeys& entry : keys->bones)
                    if (std::none_of(names.begin(), names.end(),
                                     [&](const std::string* n) { return *n == entry.bone; }))
                        names.push_back(&entry.bone);

        for (const std::string* name : names) {
            const AnimationBoneKeys* a = KeysOf(from, *name);
            const AnimationBoneKeys* b = KeysOf(to, *name);
            const std::optional<Quaternion> rotA = a ? a->RotationAt(fromTime) : std::nullopt;
            const std::optional<Quaternion> rotB = b ? b->RotationAt(toTime) : std::nullopt;
            const std::optional<Vector3> posA = a ? a->PositionAt(fromTime) : std::nullopt;
            const std::optional<Vector3> posB = b ? b->PositionAt(toTime) : std::nullopt;
            for (Bone& bone : Bones(animator.GetTransform(), *name)) {
                Transform* transform = bone.transform.Get();
                if (!transform)
                    continue;
                // Rotation and position are handled separately: a bone with only rotation keys
                // keeps its local position untouched.
                if (rotA || rotB) {
                    const Quaternion start = rotA.value_or(bone.restRotation);
                    transform->SetLocalRotation(
                        fading ? Quaternion::Slerp(start, rotB.value_or(bone.restRotation), weight)
                               : start);
                }
                if (posA || posB) {
                    const Vector3 start = posA.value_or(bone.restPosition);
                    transform->SetLocalPosition(
                        fading ? Vector3::Lerp(start, posB.value_or(bone.restPosition), weight)
                               : start);
                }
            }
        }
    }
}

}  // namespace engine
