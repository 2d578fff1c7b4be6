#include "interaction/InteractionTypes.h"

#include "interaction/click/Click_ToggleObject.h"
#include "interaction/consume/Food.h"
#include "interaction/core/InteractiveAction.h"
#include "interaction/core/InteractiveObjects.h"
#include "interaction/core/InteractiveSubObject.h"
#include "interaction/core/LockInteractiveObject.h"
#include "interaction/core/ObjectAudio.h"
#include "interaction/core/ObjectTransform.h"
#include "interaction/core/TargetedEventType.h"
#include "interaction/drag/Drag_ShowPoint.h"
#include "interaction/drop/Drop_DestroyObject.h"
#include "interaction/drop/Drop_Item.h"
#include "interaction/drop/Drop_ObjectOntoStack.h"
#include "interaction/input/InputHandle.h"
#include "interaction/input/InputState.h"
#include "interaction/orther/O_GetItemInHand.h"
#include "interaction/orther/O_PlayAnimation.h"
#include "interaction/orther/O_ReturnToOriginalPosition.h"
#include "interaction/orther/O_SetParent.h"
#include "interaction/orther/O_UnequipItem.h"
#include "platform/data/Data.h"

void RegisterInteractionTypes(engine::TypeRegistry& registry) {
    // Core; the abstract action bases are not registered (nothing can create them by name).
    registry.Component<InteractiveObjects>("InteractiveObjects");
    registry.Component<InteractiveSubObject>("InteractiveSubObject");
    registry.Component<InteractiveAction>("InteractiveAction");
    registry.Component<LockInteractiveObject>("LockInteractiveObject");
    registry.Component<ObjectAudio>("ObjectAudio");
    registry.Record<ObjectTransform>("ObjectTransform");
    registry.Enum<TargetedEventType>();

    // Touch input.
    registry.Component<InputHandle>("InputHandle");
    registry.Component<InputState>("InputState");

    // Actions.
    registry.Component<Click_ToggleObject>("Click_ToggleObject");
    registry.Component<Drag_ShowPoint>("Drag_ShowPoint");
    registry.Component<Drop_Item>("Drop_Item");
    registry.Component<Drop_ObjectOntoStack>("Drop_ObjectOntoStack");
    registry.Component<O_SetParent>("O_SetParent");
    registry.Component<O_ReturnToOriginalPosition>("O_ReturnToOriginalPosition");

    // Held, worn and eaten items.
    registry.Record<LocalObjectOffset>("LocalObjectOffset");
    registry.Record<AnimSFX>("AnimSFX");
    registry.Component<Food>("Food");
    registry.Component<Drop_DestroyObject>("Drop_DestroyObject");
    registry.Component<O_UnequipItem>("O_UnequipItem");
    registry.Component<O_GetItemInHand>("O_GetItemInHand");
    registry.Component<O_PlayAnimation>("O_PlayAnimation");
}
