#pragma once
// The character animation data: one descriptor per clip, the clips that exist in each posture
// and which clips each animation group offers. Read-only at run time.

#include <string>
#include <vector>

#include "characters/character/EmotionType.h"
#include "characters/character/HandType.h"
#include "foundation/framework/SerializableDictionary.h"
#include "foundation/game/GameEnums.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

/// The descriptor of one animation clip.
class ClipInforSO : public engine::Asset {
  public:
    /// A clip that is not Free must be unlocked by name.
    UnlockBy unlockBy = UnlockBy::Free;
    /// The picture of the clip's button.
    engine::Ref<engine::Sprite> icon;
    /// Animator state to cross-fade to.
    std::string clipName;
    /// The animation group the clip belongs to.
    int groupID = 0;
    /// The hand that must hold the item during the clip (None: no swap).
    HandType handType = HandType::None;
    EmotionType emotionType = EmotionType::None;
    bool itemAction = false;
    /// Cross-fade length as a fraction of the current state's length (not seconds).
    float crossTime = 0;

    template <class V>
    void VisitFields(V& v) {
        v("unlockBy", unlockBy);
        v("icon", icon);
        v("clipName", clipName);
        v("groupID", groupID);
        v("handType", handType);
        v("emotionType", emotionType);
        v("itemAction", itemAction);
        v("crossTime", crossTime);
    }
};

/// The clips of each posture and the clips of each animation group.
class CharacterAnimationSO : public engine::Asset {
  public:
    using Clips = Tessik::SerializableDictionary<std::string, engine::Ref<ClipInforSO>>;

    Clips standClipInfor;
    Clips sitClipInfor;
    Clips downClipInfor;
    Tessik::SerializableDictionary<int, std::vector<std::string>> animGroup;

    /// The clip dictionary of a posture; null for any other value.
    Clips* ClipInfor(MainAnimType type) {
        switch (type) {
            case MainAnimType::Stand:
                return &standClipInfor;
            case MainAnimType::Sit:
                return &sitClipInfor;
            case MainAnimType::Down:
                return &downClipInfor;
        }
        return nullptr;
    }

    template <class V>
    void VisitFields(V& v) {
        v("standClipInfor", standClipInfor);
        v("sitClipInfor", sitClipInfor);
        v("downClipInfor", downClipInfor);
        v("animGroup", animGroup);
    }
};
