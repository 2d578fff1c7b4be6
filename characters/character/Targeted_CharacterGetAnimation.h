#pragma once
// Targeted_CharacterGetAnimation: a seat or ride in a scene. It offers itself to a held character
// (GetTargetInterObjectAnim) while its seat point has fewer than two children, and hands the
// seated character its clip, posture, bar flags and animation groups.

#include <string>
#include <vector>

#include "foundation/game/GameEnums.h"
#include "interaction/core/InteractiveActionTargeted.h"

/// A seat that gives a character a posture and clips.
class Targeted_CharacterGetAnimation : public InteractiveActionTargeted {
  public:
    /// Ignores every event.
    void OnEvent(TargetedEventType) override {}
    /// GetTargetInterObjectAnim: the seat itself while it is free; none otherwise.
    ::TargetedValue GetValue(TargetedEventType type) override {
        if (type == TargetedEventType::GetTargetInterObjectAnim)
            return this;
        return {};
    }
    /// True for GetTargetInterObjectAnim while the seat point has fewer than two children.
    bool CanGetValue(TargetedEventType type) override {
        const engine::Transform* seat = _parent.Get();
        return type == TargetedEventType::GetTargetInterObjectAnim && seat &&
               seat->GetSceneObject().Children().size() < 2;
    }

    /// Animator state a seated character plays.
    const std::string& clipName() const { return _clipName; }
    /// Posture on the seat.
    MainAnimType mainAnimType() const { return _mainAnimType; }
    /// The seated character hides the emotion list of its bar.
    bool hideEmoBar() const { return _hideEmoBar; }
    /// The seated character hides the action list of its bar.
    bool hideActionBar() const { return _hideActionBar; }
    /// Animation groups the seat offers.
    const std::vector<int>& animGroupIDs() const { return _animGroupIDs; }
    /// The seat point.
    const engine::Ref<engine::Transform>& parent() const { return _parent; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_clipName", _clipName);
        v("_mainAnimType", _mainAnimType);
        v("_hideEmoBar", _hideEmoBar);
        v("_hideActionBar", _hideActionBar);
        v("_animGroupIDs", _animGroupIDs);
        v("_parent", _parent);
    }

  private:
    std::string _clipName;
    MainAnimType _mainAnimType = MainAnimType::Stand;
    bool _hideEmoBar = false;
    bool _hideActionBar = false;
    std::vector<int> _animGroupIDs;
    engine::Ref<engine::Transform> _parent;
};
