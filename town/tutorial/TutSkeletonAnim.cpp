/*
 * Steps through the saved list with an index that only moves forward. A pair whose graphic is gone
 * is still used up, so the following call goes on to the next pair.
 */
#include "town/tutorial/TutSkeletonAnim.h"

void TutSkeletonAnim::PlayAnim() {
    if (index < 0 || index >= static_cast<int>(skeletonDict.dicts.size()))
        return;
    const auto& pair = skeletonDict.dicts[static_cast<size_t>(index)];
    ++index;
    if (engine::SkeletonAnimation2D* graphic = pair.Key.Get())
        graphic->AnimationState().SetAnimation(0, pair.Value, false);
    else
        engine::Debug::LogWarning("TutSkeletonAnim: pair " + std::to_string(index - 1) +
                                  " has no graphic on " + GetSceneObject().Name());
}
