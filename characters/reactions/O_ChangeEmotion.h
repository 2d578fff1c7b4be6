#pragma once
// O_ChangeEmotion: the reaction of an item held over a character's head: the character shows a
// random emotion of the list with the mouth-open sound. The same character again changes
// nothing; moving straight to another head gives that one an emotion and leaves the first as it
// is (only the remembered character is reset); leaving the heads, or the stop, resets the
// remembered character's face. Food (_isFood) shows nothing while its ripe part is not active in
// the scene.

#include <vector>

#include "characters/character/EmotionType.h"
#include "characters/character/Targeted_Character.h"
#include "interaction/core/ObjectAudio.h"
#include "interaction/core/OrtherAction.h"

/// The character under the item shows an emotion.
class O_ChangeEmotion : public OrtherAction {
  public:
    /// One step over (or away from) the heads.
    void OnPlay() override;
    /// Resets the remembered character's face.
    void OnStop() override;

    /// The character showing the emotion, or none.
    const engine::Ref<Targeted_Character>& character() const { return _character; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("emotions", emotions);
        v("_isFood", _isFood);
        v("_ripeObj", _ripeObj);
        v("_audio", _audio);
        v("_objectAudio", _objectAudio);
    }

  private:
    /// Resets and forgets the remembered character.
    void Reset();

    std::vector<EmotionType> emotions;
    bool _isFood = false;
    engine::Ref<engine::SceneObject> _ripeObj;
    engine::Ref<Targeted_Character> _character;
    bool _audio = false;
    engine::Ref<ObjectAudio> _objectAudio;
};
