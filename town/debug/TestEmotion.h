#pragma once
// TestEmotion: shows one emotion on a face; Test sets the main texture offsets of the eye and
// mouth materials (each renderer's own copy) to the emotion's offsets from the emotion offsets
// asset. An emotion the asset does not list gives the neutral face (both offsets zero).

#include "characters/character/CharacterDataAssets.h"
#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/media/Media.h"

/// Puts an emotion's face offsets on two renderers.
class TestEmotion : public engine::Component {
  public:
    /// Applies _emotionType's eye and mouth offsets.
    void Test();

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_emotionOffsetSO", _emotionOffsetSO);
        v("_eye", _eye);
        v("_mouth", _mouth);
        v("_emotionType", _emotionType);
    }
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("Test", &TestEmotion::Test);
    }

  private:
    static void SetOffset(const engine::Ref<engine::Renderer>& renderer, engine::Vector2 offset);

    engine::Ref<EmotionOffsetSO> _emotionOffsetSO;
    engine::Ref<engine::Renderer> _eye;
    engine::Ref<engine::Renderer> _mouth;
    EmotionType _emotionType{};
};
