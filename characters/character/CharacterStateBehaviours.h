#pragma once
// The state behaviours of the character animator controllers. Each reports through
// CharacterOnStateEvent what happens inside a clip (a frame is reached, the state starts or ends),
// always naming the animator that runs the state.
//
// Frame rule: the current frame comes from the first clip playing on the behaviour's layer,
// floor(frameRate x length x f) with f the fractional part of the state's normalised time; an
// entry fires once it has not fired and the frame has reached its target. Without a clip on the
// layer the per-frame work does nothing.

#include <optional>
#include <string>
#include <vector>

#include "characters/character/CharacterOnStateEvent.h"
#include "characters/character/EmotionType.h"
#include "foundation/framework/AudioClipType.h"
#include "foundation/game/GameEnums.h"
#include "platform/media/Media.h"

/// The frame of the first clip playing on layer at the state's normalised time; none without a
/// clip.
std::optional<int> CharacterStateFrameOf(engine::Animator& animator,
                                         const engine::AnimatorStateInfo& stateInfo, int layer);

/// On exit: a random face of its list after eating.
class CharacterStateAfterEating : public engine::StateBehaviour {
  public:
    std::vector<EmotionType> emotionTypes;

    /// Raises SwitchEmotionAfterEating with a random entry (nothing for an empty list).
    void OnStateEnd(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                    int layerIndex) override;
    template <class V>
    void VisitFields(V& v) {
        v("emotionTypes", emotionTypes);
    }
};

/// Faces on frames of the state, again in every loop when enableLooping.
class CharacterStateEmotion : public engine::StateBehaviour {
  public:
    /// One face on one frame.
    struct EmotionOnFrame {
        int targetFrame = 0;
        EmotionType emotionType = EmotionType::None;
        bool played = false;
        template <class V>
        void VisitFields(V& v) {
            v("targetFrame", targetFrame);
            v("emotionType", emotionType);
            v("played", played);
        }
    };

    bool enableLooping = false;
    std::vector<EmotionOnFrame> _emotionOnFrames;
    /// The last loop whose entries were re-armed (run-time).
    int m_lastLoop = 0;

    /// Re-arms every entry.
    void OnStateBegin(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    /// Re-arms at a new loop (when looping), then raises SwitchEmotion for each firing entry.
    void OnStateFrame(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    template <class V>
    void VisitFields(V& v) {
        v("enableLooping", enableLooping);
        v("_emotionOnFrames", _emotionOnFrames);
    }
};

/// The kinds a state raises in list order: the fields and the raising of the entry and exit
/// behaviours.
class CharacterStateEventList : public engine::StateBehaviour {
  public:
    std::vector<CharacterOnStateEventType> eventTypes;

    template <class V>
    void VisitFields(V& v) {
        v("eventTypes", eventTypes);
    }

  protected:
    /// Raises every kind of eventTypes in list order, naming animator.
    void RaiseAll(engine::Animator& animator) const;
};

/// On entry: logs the clip and raises its kinds in list order.
class CharacterStateEnter : public CharacterStateEventList {
  public:
    void OnStateBegin(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
};

/// On exit: raises its kinds in list order.
class CharacterStateExit : public CharacterStateEventList {
  public:
    void OnStateEnd(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                    int layerIndex) override;
};

/// Kinds raised on frames of the state (once per entry).
class CharacterStateFrame : public engine::StateBehaviour {
  public:
    /// One kind on one frame.
    struct ActionOnFrame {
        int targetFrame = 0;
        CharacterOnStateEventType eventType = CharacterOnStateEventType::EatAndDrink;
        bool played = false;
        template <class V>
        void VisitFields(V& v) {
            v("targetFrame", targetFrame);
            v("eventType", eventType);
            v("played", played);
        }
    };

    std::vector<ActionOnFrame> _actionOnFrames;

    void OnStateBegin(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateFrame(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    template <class V>
    void VisitFields(V& v) {
        v("_actionOnFrames", _actionOnFrames);
    }
};

/// On entry: a sound of the character.
class CharacterStateStartPlaySFX : public engine::StateBehaviour {
  public:
    Tessik::AudioClipType _audioClip = Tessik::AudioClipType::None;

    void OnStateBegin(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    template <class V>
    void VisitFields(V& v) {
        v("_audioClip", _audioClip);
    }
};

/// On exit: the character takes the worn item of a slot off.
class CharacterStateUnequipItem : public engine::StateBehaviour {
  public:
    CustomType itemType = CustomType{};

    void OnStateEnd(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                    int layerIndex) override;
    template <class V>
    void VisitFields(V& v) {
        v("itemType", itemType);
    }
};

/// Moves the held item to the clip's pose on one frame and back on another.
class CharacterStateUpdateItemOffset : public engine::StateBehaviour {
  public:
    /// One frame of the move.
    struct ActionOnFrame {
        int targetFrame = 0;
        bool played = false;
        template <class V>
        void VisitFields(V& v) {
            v("targetFrame", targetFrame);
            v("played", played);
        }
    };

    std::string animName;
    ActionOnFrame startAction;
    ActionOnFrame endAction;
    /// Frames of the controller's clip named animName (run-time; 0 when none).
    int totalFrameCount = 0;

    void OnStateBegin(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateFrame(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    template <class V>
    void VisitFields(V& v) {
        v("animName", animName);
        v("startAction", startAction);
        v("endAction", endAction);
    }
};

/// Makes the eight behaviours creatable from controller files.
void RegisterCharacterStateBehaviours();
