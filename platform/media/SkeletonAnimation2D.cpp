/*
 * Ties a skeleton asset and the frame clock to the track state, which holds the playback itself
 * and looks animations up by name in that asset.
 */
#include "platform/media/SkeletonAnimation2D.h"

#include "platform/core/Time.h"

namespace engine {

void SkeletonAnimation2D::SetSkeletonDataAsset(Ref<SkeletonData> data) {
    if (data == skeletonDataAsset_)
        return;
    // Clearing before the swap lets End listeners run with the old data still set, and leaves no
    // old entry playing on.
    state_.ClearTracks();
    skeletonDataAsset_ = std::move(data);
    state_.SetData(skeletonDataAsset_);
}

void SkeletonAnimation2D::SetStartingAnimation(std::string name, bool loop) {
    startingAnimation_ = std::move(name);
    startingLoop_ = loop;
}

void SkeletonAnimation2D::OnCreate() {
    state_.SetData(skeletonDataAsset_);  // the data layer fills the field without the setter
    if (!startingAnimation_.empty())
        AnimationState().SetAnimation(0, startingAnimation_, startingLoop_);
}

void SkeletonAnimation2D::OnFrame() {
    const float dt = unscaledTime_ ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    AnimationState().Advance(dt * timeScale_);
}

}  // namespace engine
