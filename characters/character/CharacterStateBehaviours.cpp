/*
 * Lets animator states report to the character by raising CharacterOnStateEvent from their begin,
 * frame and end callbacks. Own wraps the running animator so that a report can be matched to its
 * character. Behaviours tied to frames clear their played flags when the state begins, then ask
 * CharacterStateFrameOf for the current frame and raise what has been reached. Those flags live in
 * the behaviour object, so OnStateBegin has to come before OnStateFrame on each entry into the
 * state.
 */
#include "characters/character/CharacterStateBehaviours.h"

#include <cmath>

namespace {

engine::Ref<engine::Animator> Own(engine::Animator& animator) {
    return engine::Ref<engine::Animator>(&animator);
}

/// Marks every entry of a frame list as not fired.
template <class Entry>
void Rearm(std::vector<Entry>& entries) {
    for (Entry& entry : entries)
        entry.played = false;
}

/// Fires, in list order, each entry not fired yet whose target frame has been reached.
template <class Entry, class Fire>
void FireReached(std::vector<Entry>& entries, int frame, Fire&& fire) {
    for (Entry& entry : entries) {
        // Tests for reached, not equal, because updates can skip frames: with a target of 10 and
        // frames 8 and then 12, the entry fires at 12.
        if (entry.played || frame < entry.targetFrame)
            continue;
        // Marked before the call, so a handler that leads back into this list does not fire the
        // entry twice.
        entry.played = true;
        fire(entry);
    }
}

}  // namespace

// Gives the frame within the current pass of the layer's first clip, or none when no clip is
// playing. At 30 frames per second, a 2 second clip and a normalized time of 1.25, the fraction is
// 0.25 and the frame 60 * 0.25 = 15. Since the fraction stays below 1, that clip tops out at frame
// 59, and a target of 60 is not reached.
std::optional<int> CharacterStateFrameOf(engine::Animator& animator,
                                         const engine::AnimatorStateInfo& stateInfo, int layer) {
    const std::vector<engine::AnimatorClipInfo> clips = animator.GetCurrentAnimatorClipInfo(layer);
    if (clips.empty())
        return std::nullopt;
    const engine::AnimationClip& clip = clips.front().clip;
    const float fraction = std::fmod(stateInfo.normalizedTime, 1.0f);
    const double frame = std::floor(static_cast<double>(clip.frameRate) * clip.length * fraction);
    // Converting NaN or infinity to int is undefined behaviour, so such a frame counts as none.
    if (!std::isfinite(frame))
        return std::nullopt;
    return static_cast<int>(frame);
}

// After eating ------------------------------------------------------------------------------------

void CharacterStateAfterEating::OnStateEnd(engine::Animator& animator,
                                           const engine::AnimatorStateInfo&, int) {
    // Pick hands back a pointer, and when it is null no event is raised.
    if (const EmotionType* face = engine::Random::Pick(emotionTypes))
        CharacterOnStateEvent::SwitchEmotionAfterEating(*face, Own(animator));
}

// Emotion -----------------------------------------------------------------------------------------

void CharacterStateEmotion::OnStateBegin(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    Rearm(_emotionOnFrames);
    m_lastLoop = 0;
}

void CharacterStateEmotion::OnStateFrame(engine::Animator& animator,
                                         const engine::AnimatorStateInfo& stateInfo, int layer) {
    const std::optional<int> frame = CharacterStateFrameOf(animator, stateInfo, layer);
    if (!frame)
        return;
    const float loop = std::floor(stateInfo.normalizedTime);
    // The whole part of the normalized time counts finished passes: 2.3 means two are done.
    // Rearming happens before FireReached, so an entry at frame 0 fires in the same update that
    // starts the new pass. Without enableLooping an entry fires once per entry into the state.
    if (enableLooping && loop > static_cast<float>(m_lastLoop)) {
        Rearm(_emotionOnFrames);
        m_lastLoop = static_cast<int>(loop);
    }
    FireReached(_emotionOnFrames, *frame, [&](const EmotionOnFrame& entry) {
        CharacterOnStateEvent::SwitchEmotion(entry.emotionType, Own(animator));
    });
}

// Enter and exit ----------------------------------------------------------------------------------

void CharacterStateEventList::RaiseAll(engine::Animator& animator) const {
    // Kinds go out in list order, and a kind listed twice is raised twice.
    for (CharacterOnStateEventType kind : eventTypes)
        CharacterOnStateEvent::OnEvent(kind, Own(animator));
}

void CharacterStateEnter::OnStateBegin(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                       int layer) {
    const std::vector<engine::AnimatorClipInfo> clips = animator.GetCurrentAnimatorClipInfo(layer);
    // The clip is needed for the log line alone; the events below are raised even when the layer
    // has no clip.
    if (!clips.empty())
        engine::Debug::Log("Animation clip đang chạy: " + clips.front().clip.name);
    RaiseAll(animator);
}

void CharacterStateExit::OnStateEnd(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                    int) {
    RaiseAll(animator);
}

// Frames ------------------------------------------------------------------------------------------

void CharacterStateFrame::OnStateBegin(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    // This is the one place where the actions are rearmed, so a looping clip does not repeat them
    // until the state is entered again.
    Rearm(_actionOnFrames);
}

void CharacterStateFrame::OnStateFrame(engine::Animator& animator,
                                       const engine::AnimatorStateInfo& stateInfo, int layer) {
    const std::optional<int> frame = CharacterStateFrameOf(animator, stateInfo, layer);
    if (!frame)
        return;
    FireReached(_actionOnFrames, *frame, [&](const ActionOnFrame& entry) {
        CharacterOnStateEvent::OnEvent(entry.eventType, Own(animator));
    });
}

// Sound and clothes -------------------------------------------------------------------------------

void CharacterStateStartPlaySFX::OnStateBegin(engine::Animator& animator,
                                              const engine::AnimatorStateInfo&, int) {
    CharacterOnStateEvent::PlaySFX(_audioClip, Own(animator));
}

void CharacterStateUnequipItem::OnStateEnd(engine::Animator& animator,
                                           const engine::AnimatorStateInfo&, int) {
    CharacterOnStateEvent::UnequipItem(itemType, Own(animator));
}

// Held item offset --------------------------------------------------------------------------------

void CharacterStateUpdateItemOffset::OnStateBegin(engine::Animator& animator,
                                                  const engine::AnimatorStateInfo&, int) {
    // Reset first so that a missing controller or an unknown clip name leaves 0, not the count of
    // an earlier entry. A clip of 1.5 seconds at 30 frames per second gives 45.
    totalFrameCount = 0;
    if (const engine::AnimatorController* controller = animator.RuntimeAnimatorController().Get())
        for (const engine::AnimationClip& clip : controller->AnimationClips())
            if (clip.name == animName) {
                totalFrameCount = static_cast<int>(std::floor(clip.length * clip.frameRate));
                break;
            }
    // A start at frame 0 is raised right away, without waiting for a frame callback; the played
    // flag then keeps OnStateFrame from raising it again.
    if (startAction.targetFrame == 0) {
        CharacterOnStateEvent::StartUpdateTransformOffset(animName, Own(animator));
        startAction.played = true;
    } else {
        startAction.played = false;
    }
    endAction.played = false;
}

void CharacterStateUpdateItemOffset::OnStateFrame(engine::Animator& animator,
                                                  const engine::AnimatorStateInfo& stateInfo,
                                                  int layer) {
    // The frame is that of the clip playing on the layer; animName is just the name passed on in
    // the reports.
    const std::optional<int> frame = CharacterStateFrameOf(animator, stateInfo, layer);
    if (!frame)
        return;
    // Start is tested before end so that one long update keeps their order: with targets 5 and 20
    // and a jump from frame 3 to 25, both are raised, start first. This relies on the end target
    // not being lower than the start target.
    if (!startAction.played && *frame >= startAction.targetFrame) {
        startAction.played = true;
        CharacterOnStateEvent::StartUpdateTransformOffset(animName, Own(animator));
    }
    if (!endAction.played && *frame >= endAction.targetFrame) {
        endAction.played = true;
        CharacterOnStateEvent::ReturnUpdateTransformOffset(animName, Own(animator));
    }
}

// Binds each behaviour class to a string name. Renaming a class does not change its string, and a
// new behaviour needs its own line here to be registered.
void RegisterCharacterStateBehaviours() {
    engine::StateBehaviour::Register<CharacterStateAfterEating>("CharacterStateAfterEating");
    engine::StateBehaviour::Register<CharacterStateEmotion>("CharacterStateEmotion");
    engine::StateBehaviour::Register<CharacterStateEnter>("CharacterStateEnter");
    engine::StateBehaviour::Register<CharacterStateExit>("CharacterStateExit");
    engine::StateBehaviour::Register<CharacterStateFrame>("CharacterStateFrame");
    engine::StateBehaviour::Register<CharacterStateStartPlaySFX>("CharacterStateStartPlaySFX");
    engine::StateBehaviour::Register<CharacterStateUnequipItem>("CharacterStateUnequipItem");
    engine::StateBehaviour::Register<CharacterStateUpdateItemOffset>(
        "CharacterStateUpdateItemOffset");
}
