#include "characters/CharactersTypes.h"

#include "characters/character/BaseItem.h"
#include "characters/character/CharacterAnimationSO.h"
#include "characters/character/CharacterDataAssets.h"
#include "characters/character/CharacterReference.h"
#include "characters/character/CharecterEmotionSystem.h"
#include "characters/character/ClothingManager.h"
#include "characters/character/ClothingSO.h"
#include "characters/character/EmotionWink.h"
#include "characters/character/HandType.h"
#include "characters/character/PreviewModel.h"
#include "characters/character/Targeted_CharacterHand.h"
#include "characters/character/Targeted_CharacterHead.h"
#include "platform/data/Data.h"

namespace {

template <class T>
void RegisterAsset(engine::AssetStore& store) {
    if (!store.HasLoader(typeid(T)))
        store.RegisterDataAsset<T>();
}

}  // namespace

void RegisterCharactersTypes(engine::TypeRegistry& registry) {
    registry.Component<CharacterReference>("CharacterReference");
    registry.Component<BaseItem>("BaseItem");
    registry.Component<EmotionWink>("EmotionWink");
    registry.Component<CharecterEmotionSystem>("CharecterEmotionSystem");
    registry.Component<PreviewModel>("PreviewModel");
    registry.Component<ClothingManager>("ClothingManager");
    registry.Component<Targeted_CharacterHand>("Targeted_CharacterHand");
    registry.Component<Targeted_CharacterHead>("Targeted_CharacterHead");
    registry.Record<CharacterReference::BodyTexture>("BodyTexture");
    registry.Record<ClothingInfor>("ClothingInfor");
    registry.Enum<HandType>(HandTypeNames());
    registry.Record<EmotionOffsetInfor>("EmotionOffsetInfor");
    registry.Record<CharacterForm>("CharacterForm");
    registry.Enum<EmotionType>({{"None", EmotionType::None},
                                {"Emo1", EmotionType::Emo1},
                                {"Emo2", EmotionType::Emo2},
                                {"Emo3", EmotionType::Emo3},
                                {"Emo4", EmotionType::Emo4},
                                {"Emo5", EmotionType::Emo5},
                                {"Emo6", EmotionType::Emo6},
                                {"Emo7", EmotionType::Emo7},
                                {"Emo8", EmotionType::Emo8},
                                {"Emo9", EmotionType::Emo9},
                                {"Emo10", EmotionType::Emo10},
                                {"Emo11", EmotionType::Emo11},
                                {"Emo12", EmotionType::Emo12},
                                {"Emo13", EmotionType::Emo13},
                                {"Emo14", EmotionType::Emo14},
                                {"AfterEating1", EmotionType::AfterEating1},
                                {"AfterEating2", EmotionType::AfterEating2},
                                {"AfterEating3", EmotionType::AfterEating3},
                                {"Appetite1", EmotionType::Appetite1},
                                {"Appetite2", EmotionType::Appetite2},
                                {"Sleep", EmotionType::Sleep},
                                {"G0_1", EmotionType::G0_1},
                                {"G0_2", EmotionType::G0_2},
                                {"G0_3", EmotionType::G0_3},
                                {"G0_4", EmotionType::G0_4},
                                {"G1_1", EmotionType::G1_1},
                                {"G1_2", EmotionType::G1_2},
                                {"G1_3", EmotionType::G1_3},
                                {"G1_4", EmotionType::G1_4},
                                {"G1_5", EmotionType::G1_5},
                                {"G1_6", EmotionType::G1_6},
                                {"G2_1", EmotionType::G2_1},
                                {"G2_2", EmotionType::G2_2},
                                {"G3_1", EmotionType::G3_1},
                                {"G3_2", EmotionType::G3_2},
                                {"G3_3", EmotionType::G3_3},
                                {"G4_3", EmotionType::G4_3},
                                {"G6_3", EmotionType::G6_3},
                                {"Request1", EmotionType::Request1},
                                {"Request2", EmotionType::Request2},
                                {"Request3", EmotionType::Request3},
                                {"Request4", EmotionType::Request4},
                                {"Request5", EmotionType::Request5},
                                {"Request6", EmotionType::Request6},
                                {"Request7", EmotionType::Request7},
                                {"Request8", EmotionType::Request8},
                                {"Request9", EmotionType::Request9},
                                {"MeetRequest1", EmotionType::MeetRequest1},
                                {"MeetRequest2", EmotionType::MeetRequest2},
                                {"MeetRequest3", EmotionType::MeetRequest3},
                                {"MeetRequest4", EmotionType::MeetRequest4}});
    registry.Enum<CharacterRequestType>({{"Food", CharacterRequestType::Food},
                                         {"Drink", CharacterRequestType::Drink},
                                         {"Medicine", CharacterRequestType::Medicine},
                                         {"Injection", CharacterRequestType::Injection},
                                         {"HairDressing", CharacterRequestType::HairDressing},
                                         {"SeeSaw", CharacterRequestType::SeeSaw},
                                         {"Slide", CharacterRequestType::Slide},
                                         {"Bath", CharacterRequestType::Bath},
                                         {"None", CharacterRequestType::None}});

    engine::AssetStore& store = engine::AssetStore::Current();
    RegisterAsset<CharacterAvailableSO>(store);
    RegisterAsset<CharacterFormSO>(store);
    RegisterAsset<EmotionOffsetSO>(store);
    RegisterAsset<HandheldItemSO>(store);
    RegisterAsset<CharacterRequetSO>(store);
    RegisterAsset<ClothingSO>(store);
    RegisterAsset<CharacterAnimationSO>(store);
    RegisterAsset<ClipInforSO>(store);
}
