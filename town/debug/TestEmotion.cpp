/*
 * Looks up the chosen emotion's offsets once and passes the eye and mouth parts to the same
 * helper.
 */
#include "town/debug/TestEmotion.h"

void TestEmotion::Test() {
    EmotionOffsetSO* offsets = _emotionOffsetSO.Get();
    if (!offsets) {
        engine::Debug::LogWarning("TestEmotion: '" + GetSceneObject().Name() +
                                  "' has no _emotionOffsetSO");
        return;
    }
    EmotionOffsetInfor face = offsets->emotionOffset.GetValueByKey(_emotionType);
    SetOffset(_eye, face.eyesOffset);
    SetOffset(_mouth, face.mouthOffset);
}

void TestEmotion::SetOffset(const engine::Ref<engine::Renderer>& renderer, engine::Vector2 offset) {
    engine::Renderer* r = renderer.Get();
    // A missing renderer is skipped silently, so the other half of the face still gets its offset.
    if (!r)
        return;
    if (engine::Material* material = r->GetMaterial().Get())
        material->SetMainTextureOffset(offset);
}
