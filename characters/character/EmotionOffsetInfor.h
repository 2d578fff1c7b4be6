#pragma once
// EmotionOffsetInfor: the main texture offsets of the eye and mouth materials for one emotion;
// (0, 0) for both is the neutral face.

#include "platform/core/Core.h"

/// The face offsets of one emotion.
class EmotionOffsetInfor {
  public:
    /// Eye material offset.
    engine::Vector2 eyesOffset;
    /// Mouth material offset.
    engine::Vector2 mouthOffset;

    template <class V>
    void VisitFields(V& v) {
        v("eyesOffset", eyesOffset);
        v("mouthOffset", mouthOffset);
    }
};
