/*
 * Runs all registered animators from one callback in the frame's animation step. Add only appends
 * a reference; AdvanceAll first drops the dead ones, then advances the rest with a single delta
 * time.
 */
#include "platform/media/AnimatorSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/media/Animator.h"

namespace engine {

AnimatorSystem::AnimatorSystem(Engine& engine) {
    engine.Frame().Add(FrameStep::Animation, FramePriority::kAnimators, "AnimatorSystem",
                       [this] { AdvanceAll(); });
}

void AnimatorSystem::Add(Animator& animator) {
    animators_.emplace_back(&animator);
}

int AnimatorSystem::Count() const {
    return static_cast<int>(std::count_if(animators_.begin(), animators_.end(),
                                          [](const Ref<Animator>& a) { return bool(a); }));
}

void AnimatorSystem::AdvanceAll() {
    std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
    const float dt = Time::DeltaTime();
    // Index loop: animators enabled during the pass are appended and wait for the next frame.
    const std::size_t count = animators_.size();
    // Fetched by index each time, since appending may move the vector's storage, and an earlier
    // animator's behaviours may have destroyed a later one.
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = animators_[i].Get();
        if (animator && animator->IsActiveAndEnabled())
            animator->Advance(dt);
    }
}

}  // namespace engine
