/*
 * Enters the characters folder's components, records and enums in a type registry and gives its
 * data assets loaders in an asset store. One function does this in two passes. The first uses the
 * registry passed in, where components and records get an explicit name and enums do not. The
 * second fetches the current engine's store, so an engine must be current before the call, and
 * goes through a small template that skips asset types already known. A type added to the folder
 * needs its header included here and a line in the matching pass.
 */
#include "characters/CharactersTypes.h"

#include "characters/character/AnimType.h"
#include "characters/character/BaseItem.h"
#include "characters/character/CharacterAnimationButton.h"
#include "characters/character/CharacterAnimationSO.h"
#include "characters/character/CharacterAnimationSystem.h"
#include "characters/character/CharacterAnimationTabNavigation.h"
#include "characters/character/CharacterDataAssets.h"
#include "characters/character/CharacterOnStateEvent.h"
#include "characters/character/CharacterReference.h"
#include "characters/character/CharacterStateBehaviours.h"
#include "characters/character/CharecterEmotionSystem.h"
#include "characters/character/ClothingManager.h"
#include "characters/character/ClothingSO.h"
#include "characters/character/EmotionWink.h"
#include "characters/character/HandType.h"
#include "characters/character/O_CharacterIgnoreRequest.h"
#include "characters/character/PreviewModel.h"
#include "characters/character/SwitchAnimTab.h"
#include "characters/character/Targeted_Character.h"
#include "characters/character/Targeted_CharacterGetAnimation.h"
#include "characters/character/Targeted_CharacterHand.h"
#include "characters/character/Targeted_CharacterHead.h"
#include "characters/character/Targeted_Request.h"
#include "characters/devices/ClothingGenerator.h"
#include "characters/devices/Drone.h"
#include "characters/devices/DroneBroad.h"
#include "characters/devices/DroneExit.h"
#include "characters/devices/FeedConversionManagement.h"
#include "characters/devices/HairSprayMachine.h"
#include "characters/devices/Targeted_CashRegister.h"
#include "characters/devices/Targeted_Mannequin.h"
#include "characters/editor/CameraDragController.h"
#include "characters/editor/CustomCharacterManager.h"
#include "characters/editor/CustomSystem.h"
#include "characters/editor/OpenCharacterEditorButton.h"
#include "characters/editor/SelectClothingButton.h"
#include "characters/editor/SelectColorButton.h"
#include "characters/editor/TabButtonInfor.h"
#include "characters/reactions/Drag_CharacterHair.h"
#include "characters/reactions/O_ChangeEmotion.h"
#include "characters/reactions/O_CharacterAnimation.h"
#include "characters/reactions/O_CharacterHandAnimation.h"
#include "characters/reactions/O_CharacterTargetObjectAnimation.h"
#include "characters/reactions/O_CharacterToggleColliderEvent.h"
#include "characters/reactions/O_TryMeetCharacterRequest.h"
#include "platform/data/Data.h"

// Scene props.
#include "characters/devices/EditorEventToggle.h"
#include "characters/devices/GiftBox.h"
#include "characters/devices/KioskMachine.h"
#include "characters/devices/RobotVacuumCleaner.h"
#include "characters/devices/SetMaterialOffset.h"
#include "characters/devices/TargetToggleColliderByCharacter.h"
#include "characters/devices/Teleport.h"

namespace {

// T has to be spelled out at the call, since the store argument gives the compiler nothing to
// deduce it from.
template <class T>
void RegisterAsset(engine::AssetStore& store) {
    // The check is made per store: a second call with the same store finds the loaders present and
    // adds none, while a store without them gets all eight. A loader registered earlier for T,
    // whoever put it there, stays in force.
    if (!store.HasLoader(typeid(T)))
        store.RegisterDataAsset<T>();
}

}  // namespace

// Only the asset loaders at the end are guarded against a repeat. The registry lines run on every
// call, so a caller that registers twice depends on how the registry treats a name it already
// holds.
void RegisterCharactersTypes(engine::TypeRegistry& registry) {
    registry.Component<CharacterReference>("CharacterReference");
    registry.Component<BaseItem>("BaseItem");
    registry.Component<EmotionWink>("EmotionWink");
    registry.Component<CharecterEmotionSystem>("CharecterEmotionSystem");
    registry.Component<PreviewModel>("PreviewModel");
    registry.Component<ClothingManager>("ClothingManager");
    registry.Component<Targeted_Character>("Targeted_Character");
    registry.Component<Targeted_CharacterHand>("Targeted_CharacterHand");
    registry.Component<Targeted_CharacterHead>("Targeted_CharacterHead");
    registry.Component<Targeted_Mannequin>("Targeted_Mannequin");
    registry.Component<ClothingGenerator>("ClothingGenerator");
    // A nested type is entered under its short name, without the enclosing class:
    // ClothingGenerator::ClothingMaterial becomes "ClothingMaterial". A nested type of the same
    // name in another class would be distinct to C++ but would ask for the same name here.
    registry.Record<ClothingGenerator::ClothingMaterial>("ClothingMaterial");
    registry.Component<HairSprayMachine>("HairSprayMachine");
    registry.Component<Drone>("Drone");
    registry.Component<DroneBroad>("DroneBroad");
    registry.Record<DroneBroad::DroneBroadRequest>("DroneBroadRequest");
    registry.Component<DroneExit>("DroneExit");
    registry.Component<FeedConversionManagement>("FeedConversionManagement");
    registry.Component<Targeted_CashRegister>("Targeted_CashRegister");
    // Scene props.
    registry.Component<KioskMachine>("KioskMachine");
    registry.Component<RobotVacuumCleaner>("RobotVacuumCleaner");
    registry.Component<GiftBox>("GiftBox");
    registry.Component<SetMaterialOffset>("SetMaterialOffset");
    registry.Component<TargetToggleColliderByCharacter>("TargetToggleColliderByCharacter");
    registry.Component<Teleport>("Teleport");
    registry.Component<EditorEventToggle>("EditorEventToggle");
    registry.Record<IntPair>("IntPair");
    registry.Component<Targeted_CharacterGetAnimation>("Targeted_CharacterGetAnimation");
    registry.Component<CharacterAnimationSystem>("CharacterAnimationSystem");
    registry.Component<CharacterAnimationTabNavigation>("CharacterAnimationTabNavigation");
    registry.Component<CharacterAnimationButton>("CharacterAnimationButton");
    registry.Component<SwitchAnimTab>("SwitchAnimTab");
    // No name is passed for an enum. AnimType brings its own table through the EnumNames overload
    // beside it, so an enumerator added to AnimType needs a row there as well. The present rows
    // pair 0 with "ActionAnim" and 1 with "EmoAnim".
    registry.Enum<AnimType>();
    registry.Component<Targeted_Request>("Targeted_Request");
    registry.Component<Targeted_CharacterIgnoreRequest>("Targeted_CharacterIgnoreRequest");
    registry.Component<O_CharacterIgnoreRequest>("O_CharacterIgnoreRequest");
    // Reactions to a hovering item and of a held character.
    registry.Component<O_ChangeEmotion>("O_ChangeEmotion");
    registry.Component<O_CharacterAnimation>("O_CharacterAnimation");
    registry.Component<O_PlayAnim>("O_PlayAnim");
    registry.Component<O_CharacterHandAnimation>("O_CharacterHandAnimation");
    registry.Component<O_CharacterTargetObjectAnimation>("O_CharacterTargetObjectAnimation");
    registry.Component<O_CharacterToggleColliderEvent>("O_CharacterToggleColliderEvent");
    registry.Component<O_TryMeetCharacterRequest>("O_TryMeetCharacterRequest");
    // The string repeats the class name letter for letter, spelling included. The compiler checks
    // the template argument but not the string, so renaming the class leaves the registered name
    // as it was unless both are edited.
    registry.Component<Drag_CharacterSwicthHair>("Drag_CharacterSwicthHair");
    registry.Component<Drag_CharacterSwitchHairColor>("Drag_CharacterSwitchHairColor");
    registry.Enum<CharacterOnStateEventType>();
    registry.Component<OpenCharacterEditorButton>("OpenCharacterEditorButton");
    registry.Component<CustomSystem>("CustomSystem");
    registry.Component<CameraDragController>("CameraDragController");
    registry.Component<CustomCharacterManager>("CustomCharacterManager");
    registry.Component<SelectClothingButton>("SelectClothingButton");
    registry.Component<SelectBodyColor>("SelectBodyColor");
    registry.Component<SelectItemColor>("SelectItemColor");
    registry.Record<TabButtonInfor>("TabButtonInfor");
    // Takes neither the registry nor the store, so what it records does not pass through this
    // function's arguments. It too runs on every call.
    RegisterCharacterStateBehaviours();
    registry.Record<CharacterReference::BodyTexture>("BodyTexture");
    registry.Record<ClothingInfor>("ClothingInfor");
    registry.Enum<HandType>();
    registry.Record<EmotionOffsetInfor>("EmotionOffsetInfor");
    registry.Record<CharacterForm>("CharacterForm");
    registry.Enum<EmotionType>();
    registry.Enum<CharacterRequestType>();

    engine::AssetStore& store = engine::AssetStore::Current();
    RegisterAsset<CharacterAvailableSO>(store);
    RegisterAsset<CharacterFormSO>(store);
    RegisterAsset<EmotionOffsetSO>(store);
    RegisterAsset<HandheldItemSO>(store);
    RegisterAsset<CharacterRequetSO>(store);
    RegisterAsset<ClothingSO>(store);
    RegisterAsset<CharacterAnimationSO>(store);
    // CharacterAnimationButton refers to its clip through this asset type and reads the clip's
    // name, icon and unlock rule from it.
    RegisterAsset<ClipInforSO>(store);
}
