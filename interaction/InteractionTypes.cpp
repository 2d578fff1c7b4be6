/*
 * Puts the interaction system's types into the engine's type registry, one call per type, as a
 * flat list without branches or state of its own. Components and records are entered with a string
 * name, enums by type alone. The function receives the registry from its caller and keeps nothing,
 * so its whole effect lies in that registry. The includes supply the full class definitions that
 * the template calls need; headers and calls do not match one for one, since some headers declare
 * several registered types.
 */
#include "interaction/InteractionTypes.h"

#include "interaction/cdrop/CDrop_BaseDrop.h"
#include "interaction/click/Click_ActiveDragGetChildFromParent.h"
#include "interaction/click/Click_CallActionTarget.h"
#include "interaction/click/Click_InstanceObject.h"
#include "interaction/click/Click_PlayAnimationClip.h"
#include "interaction/click/Click_SimpleActions.h"
#include "interaction/click/Click_SpawnFromList.h"
#include "interaction/click/Click_SpawnObject.h"
#include "interaction/click/Click_ToggleObject.h"
#include "interaction/consume/CakeMaker.h"
#include "interaction/consume/CoffeeCup.h"
#include "interaction/consume/Drop_ShrickTo.h"
#include "interaction/consume/Drop_TriggerEvent.h"
#include "interaction/consume/Food.h"
#include "interaction/consume/FoodAction.h"
#include "interaction/consume/InertProps.h"
#include "interaction/consume/LastPieceDestroy.h"
#include "interaction/consume/O_SetStackLastPieceDestroy.h"
#include "interaction/core/InteractiveAction.h"
#include "interaction/core/InteractiveObjects.h"
#include "interaction/core/InteractiveSubObject.h"
#include "interaction/core/LockInteractiveObject.h"
#include "interaction/core/ObjectAudio.h"
#include "interaction/core/ObjectTransform.h"
#include "interaction/core/TargetedEventType.h"
#include "interaction/drag/Drag_Animation.h"
#include "interaction/drag/Drag_Base.h"
#include "interaction/drag/Drag_CallActionTarget.h"
#include "interaction/drag/Drag_CheckCashRegister.h"
#include "interaction/drag/Drag_GetChildFromParent.h"
#include "interaction/drag/Drag_GetChildFromParent2.h"
#include "interaction/drag/Drag_OrtherAction.h"
#include "interaction/drag/Drag_Particles.h"
#include "interaction/drag/Drag_ShowPoint.h"
#include "interaction/drag/Drag_SwicthInterObj.h"
#include "interaction/drag/Drag_UpdatePosition.h"
#include "interaction/drag/Drag_UpdateRotation.h"
#include "interaction/drop/Drop_CallActionTarget.h"
#include "interaction/drop/Drop_DestroyObject.h"
#include "interaction/drop/Drop_Effects.h"
#include "interaction/drop/Drop_Item.h"
#include "interaction/drop/Drop_ObjectOntoStack.h"
#include "interaction/drop/Drop_OrtherAction.h"
#include "interaction/drop/Drop_PlayTweenAnim.h"
#include "interaction/drop/Drop_StopParticles.h"
#include "interaction/input/InputHandle.h"
#include "interaction/input/InputState.h"
#include "interaction/orther/O_ActionWithTarget.h"
#include "interaction/orther/O_CallEditorEvent.h"
#include "interaction/orther/O_ChangeLayer.h"
#include "interaction/orther/O_CheckBool.h"
#include "interaction/orther/O_DisableChildCollider.h"
#include "interaction/orther/O_DropFeedConversion.h"
#include "interaction/orther/O_GetChildFromParent.h"
#include "interaction/orther/O_GetItemInHand.h"
#include "interaction/orther/O_ObjectAnimation.h"
#include "interaction/orther/O_PlayAnimation.h"
#include "interaction/orther/O_PlaySound.h"
#include "interaction/orther/O_PlayTargetAnimation.h"
#include "interaction/orther/O_PlayTween.h"
#include "interaction/orther/O_ReturnToOriginalPosition.h"
#include "interaction/orther/O_RoutateObject.h"
#include "interaction/orther/O_SetParent.h"
#include "interaction/orther/O_SpawnObject.h"
#include "interaction/orther/O_StackObject.h"
#include "interaction/orther/O_StateChange.h"
#include "interaction/orther/O_StopParticle.h"
#include "interaction/orther/O_ToggleActiveCollider.h"
#include "interaction/orther/O_ToggleCollider.h"
#include "interaction/orther/O_ToggleColliderEvent.h"
#include "interaction/orther/O_ToggleObject.h"
#include "interaction/orther/O_ToggleParticles.h"
#include "interaction/orther/O_ToggleTargetObject.h"
#include "interaction/orther/O_UnequipItem.h"
#include "interaction/orther/O_WithDelay.h"
#include "interaction/receivers/TPoint.h"
#include "interaction/receivers/Targeted_Effects.h"
#include "interaction/receivers/Targeted_Parent.h"
#include "interaction/receivers/Targeted_PlayAnimation.h"
#include "interaction/receivers/Targeted_SetParentAndPlayAnimation.h"
#include "interaction/receivers/Targeted_ShowPoint.h"
#include "interaction/tween/ObjectRotate.h"
#include "interaction/tween/PlayTweenAnim.h"
#include "interaction/tween/TA_Effects.h"
#include "interaction/tween/TA_Rotate.h"
#include "interaction/tween/TA_Shake.h"
#include "interaction/tween/TA_UpdateTransform.h"
#include "platform/data/Data.h"

// A new type needs two edits here: its header above and a call below, in the form that fits it
// (Component, Record or Enum). The compiler does not check that the string agrees with the
// template argument, so a typo in it still builds and enters the class under the wrong name. The
// strings are the names that scene and data files use, so renaming a class must leave its string
// alone unless those files change too.
void RegisterInteractionTypes(engine::TypeRegistry& registry) {
    // Core; the abstract action bases are not registered (nothing can create them by name).
    registry.Component<InteractiveObjects>("InteractiveObjects");
    registry.Component<InteractiveSubObject>("InteractiveSubObject");
    registry.Component<InteractiveAction>("InteractiveAction");
    registry.Component<LockInteractiveObject>("LockInteractiveObject");
    registry.Component<ObjectAudio>("ObjectAudio");
    registry.Record<ObjectTransform>("ObjectTransform");
    // An enum is passed without a string, so the type itself is all the registry gets. Values of
    // this one are part of saved data: Click_CallActionTarget keeps a list of them per object id
    // in _targetEventDict.
    registry.Enum<TargetedEventType>();

    // Touch input.
    registry.Component<InputHandle>("InputHandle");
    // CDrop_BaseDrop and Click_InstanceObject reach this component through InputState::Instance()
    // to find the map root. Both allow for an absent instance: the first then passes a null
    // parent, the second leaves the parent as it is.
    registry.Component<InputState>("InputState");

    // Actions.
    registry.Component<Click_ToggleObject>("Click_ToggleObject");
    registry.Component<Click_CallActionTarget>("Click_CallActionTarget");
    // The saved fields of Click_InstanceObject cover its settings and its two wiring references,
    // but not the list of live copies or the spawn counter, so a newly loaded instance starts
    // without copies.
    registry.Component<Click_InstanceObject>("Click_InstanceObject");
    registry.Component<Click_PlayAnimationClip>("Click_PlayAnimationClip");
    // Click_PlayParticles and Click_PlayTweenAnim have no header of their own name in the list
    // above; like several later types, they arrive through a header named after something else.
    // Search for the class rather than for a file when looking for a definition.
    registry.Component<Click_PlayParticles>("Click_PlayParticles");
    registry.Component<Click_PlayTweenAnim>("Click_PlayTweenAnim");
    registry.Component<Click_SpawnFromList>("Click_SpawnFromList");
    registry.Component<Click_SpawnObject>("Click_SpawnObject");
    registry.Component<Click_SwitchMaterial>("Click_SwitchMaterial");
    registry.Component<Click_SwitchObject>("Click_SwitchObject");
    registry.Component<Click_ToggleCollider>("Click_ToggleCollider");
    // The string follows the class name letter for letter. Changing the string alone would still
    // build, but data that names Click_ToggleParicles would no longer match this entry.
    registry.Component<Click_ToggleParicles>("Click_ToggleParicles");
    registry.Component<Click_EditorEvent>("Click_EditorEvent");
    registry.Component<Drag_ShowPoint>("Drag_ShowPoint");
    registry.Component<Drop_Item>("Drop_Item");
    registry.Component<Drop_ObjectOntoStack>("Drop_ObjectOntoStack");
    registry.Component<Drag_OrtherAction>("Drag_OrtherAction");
    registry.Component<Drop_OrtherAction>("Drop_OrtherAction");
    // This holder kind and Drag_GetChildFromParent2 are separate classes and need separate
    // entries: Click_ActiveDragGetChildFromParent keeps one reference to each and prefers this one
    // when both are set.
    registry.Component<Drag_GetChildFromParent>("Drag_GetChildFromParent");
    registry.Component<Drag_GetChildFromParent2>("Drag_GetChildFromParent2");
    // ListSpecialID is a record among components. The section headings group the calls for the
    // reader only and have no effect on what is registered.
    registry.Record<ListSpecialID>("ListSpecialID");
    registry.Component<Drag_Base>("Drag_Base");
    registry.Component<Drag_UpdatePosition>("Drag_UpdatePosition");
    registry.Component<Drag_UpdateRotation>("Drag_UpdateRotation");
    registry.Component<Drag_SwicthInterObj>("Drag_SwicthInterObj");
    registry.Component<Drag_Animation>("Drag_Animation");
    registry.Component<Drag_NewGetChildFormParent>("Drag_NewGetChildFormParent");
    registry.Component<Drop_StopParticles>("Drop_StopParticles");
    // Drag and drop effects.
    registry.Component<Drag_CallActionTarget>("Drag_CallActionTarget");
    registry.Component<Drop_CallActionTarget>("Drop_CallActionTarget");
    registry.Component<Drag_CheckCashRegister>("Drag_CheckCashRegister");
    registry.Component<Drag_Particles>("Drag_Particles");
    registry.Component<Drop_Particles>("Drop_Particles");
    registry.Component<Drop_PlayTweenAnim>("Drop_PlayTweenAnim");
    registry.Component<Drop_StopTweenAnim>("Drop_StopTweenAnim");
    registry.Component<Drop_SpawnObject>("Drop_SpawnObject");
    registry.Component<Drop_EditorEvent>("Drop_EditorEvent");
    // CDrop_BaseDrop is a base class and yet usable by itself, as it implements OnEvent, so it has
    // an entry beside its subclass.
    registry.Component<CDrop_BaseDrop>("CDrop_BaseDrop");
    // The subclass needs its own entry, as the one above covers only the base's name. Its
    // VisitFields visits the four base fields first and then _character.
    registry.Component<CDrop_Character>("CDrop_Character");
    // Click_InstanceObject looks for an O_SetParent on its own object, reads the holder from it
    // and clears that link after the release.
    registry.Component<O_SetParent>("O_SetParent");
    registry.Component<O_ReturnToOriginalPosition>("O_ReturnToOriginalPosition");
    registry.Component<O_ToggleCollider>("O_ToggleCollider");
    registry.Component<O_ActionWithTarget>("O_ActionWithTarget");
    registry.Component<O_DropFeedConversion>("O_DropFeedConversion");
    registry.Component<O_SpawnObject>("O_SpawnObject");
    registry.Component<O_ObjectAnimation>("O_ObjectAnimation");
    registry.Component<O_StopParticle>("O_StopParticle");
    registry.Component<O_RoutateObject>("O_RoutateObject");
    registry.Component<O_CheckBool>("O_CheckBool");
    registry.Component<O_StackObject>("O_StackObject");
    registry.Component<O_GetChildFromParent>("O_GetChildFromParent");

    // Object reactions.
    registry.Component<O_CallEditorEvent>("O_CallEditorEvent");
    registry.Component<O_ChangeLayer>("O_ChangeLayer");
    registry.Component<O_DisableChildCollider>("O_DisableChildCollider");
    registry.Component<O_PlaySound>("O_PlaySound");
    registry.Component<O_PlayTargetAnimation>("O_PlayTargetAnimation");
    registry.Component<O_PlayTween>("O_PlayTween");
    registry.Component<O_StateChange>("O_StateChange");
    registry.Component<O_StateChange2>("O_StateChange2");
    registry.Component<O_ToggleActiveCollider>("O_ToggleActiveCollider");
    registry.Component<O_ToggleActiveObject>("O_ToggleActiveObject");
    registry.Component<O_ToggleColliderEvent>("O_ToggleColliderEvent");
    registry.Component<O_ToggleObject>("O_ToggleObject");
    registry.Component<O_ToggleParticles>("O_ToggleParticles");
    registry.Component<O_ToggleTargetObject>("O_ToggleTargetObject");
    registry.Component<O_WithDelay>("O_WithDelay");
    registry.Component<Click_ActiveDragGetChildFromParent>("Click_ActiveDragGetChildFromParent");

    // Receivers.
    registry.Component<Targeted_Parent>("Targeted_Parent");
    registry.Component<TPoint>("TPoint");
    registry.Component<Targeted_ShowPoint>("Targeted_ShowPoint");
    registry.Enum<StackType>();
    registry.Component<Targeted_PlayAnimation>("Targeted_PlayAnimation");
    registry.Component<Targeted_PlayParticles>("Targeted_PlayParticles");
    registry.Component<Targeted_PlayTweenAnim>("Targeted_PlayTweenAnim");
    registry.Component<Targeted_SetMaterial>("Targeted_SetMaterial");
    registry.Component<Targeted_SwitchMaterial>("Targeted_SwitchMaterial");
    registry.Component<Targeted_SpawnObject>("Targeted_SpawnObject");
    registry.Component<Targeted_ToggleObject>("Targeted_ToggleObject");
    // Targeted_OrtherAction is not OrtherAction. The latter is the type of two reference fields in
    // CDrop_BaseDrop and has no entry in this function.
    registry.Component<Targeted_OrtherAction>("Targeted_OrtherAction");
    registry.Component<Targeted_SetParentAndPlayAnimation>("Targeted_SetParentAndPlayAnimation");
    registry.Component<Targeted_FruitHolder>("Targeted_FruitHolder");
    registry.Component<Targeted_AddChildFormStack>("Targeted_AddChildFormStack");

    // Tweens and rotation.
    registry.Component<ObjectRotate>("ObjectRotate");
    // PlayTweenAnim and StopTweenAnim are entries of their own; the Click_, Drop_ and Targeted_
    // names that contain them stand for other classes.
    registry.Component<PlayTweenAnim>("PlayTweenAnim");
    registry.Component<StopTweenAnim>("StopTweenAnim");
    registry.Component<TA_Shake>("TA_Shake");
    registry.Component<TA_Rotate>("TA_Rotate");
    registry.Component<TA_DelayCall>("TA_DelayCall");
    registry.Component<TA_MoveTo>("TA_MoveTo");
    registry.Component<TA_SquashAndStretch>("TA_SquashAndStretch");
    registry.Component<TA_UpdateTransform>("TA_UpdateTransform");

    // Held, worn and eaten items.
    registry.Record<LocalObjectOffset>("LocalObjectOffset");
    registry.Record<AnimSFX>("AnimSFX");
    registry.Component<Food>("Food");
    registry.Component<FoodAction>("FoodAction");
    registry.Record<TargetAnim>("TargetAnim");
    registry.Component<Drop_DestroyObject>("Drop_DestroyObject");
    registry.Component<Drop_TriggerEvent>("Drop_TriggerEvent");
    registry.Component<LastPieceDestroy>("LastPieceDestroy");
    registry.Component<O_SetStackLastPieceDestroy>("O_SetStackLastPieceDestroy");
    registry.Component<Drag_RemoveLastPieceDestroy>("Drag_RemoveLastPieceDestroy");
    registry.Component<Drop_ShrickTo>("Drop_ShrickTo");
    // The one string that differs from its C++ type: _cakeObjects is nested in CakeMaker, and the
    // string leaves out that scope. The bare name does not show its owner, so a nested type of the
    // same name in another class would need a different string to stay distinct.
    registry.Record<CakeMaker::_cakeObjects>("_cakeObjects");
    registry.Component<CakeMaker>("CakeMaker");
    registry.Component<CoffeeCup>("CoffeeCup");
    registry.Component<Drop_FruitPiece>("Drop_FruitPiece");
    registry.Component<Drop_NeedCleaning>("Drop_NeedCleaning");
    registry.Component<O_UnequipItem>("O_UnequipItem");
    registry.Component<O_GetItemInHand>("O_GetItemInHand");
    registry.Component<O_PlayAnimation>("O_PlayAnimation");
}
