#include "interaction/InteractionTypes.h"

#include "interaction/click/Click_ToggleObject.h"
#include "interaction/core/InteractiveAction.h"
#include "interaction/core/InteractiveObjects.h"
#include "interaction/core/InteractiveSubObject.h"
#include "interaction/core/LockInteractiveObject.h"
#include "interaction/core/ObjectAudio.h"
#include "interaction/core/ObjectTransform.h"
#include "interaction/core/TargetedEventType.h"
#include "interaction/drag/Drag_ShowPoint.h"
#include "interaction/drop/Drop_Item.h"
#include "interaction/drop/Drop_ObjectOntoStack.h"
#include "interaction/input/InputHandle.h"
#include "interaction/input/InputState.h"
#include "interaction/orther/O_ActionWithTarget.h"
#include "interaction/orther/O_ObjectAnimation.h"
#include "interaction/orther/O_ReturnToOriginalPosition.h"
#include "interaction/orther/O_SetParent.h"
#include "interaction/orther/O_SpawnObject.h"
#include "interaction/orther/O_StopParticle.h"
#include "interaction/orther/O_ToggleCollider.h"
#include "interaction/receivers/TPoint.h"
#include "interaction/receivers/Targeted_Parent.h"
#include "interaction/tween/ObjectRotate.h"
#include "interaction/tween/PlayTweenAnim.h"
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
    registry.Component<O_ToggleCollider>("O_ToggleCollider");
    registry.Component<O_ActionWithTarget>("O_ActionWithTarget");
    registry.Component<O_SpawnObject>("O_SpawnObject");
    registry.Component<O_ObjectAnimation>("O_ObjectAnimation");
    registry.Component<O_StopParticle>("O_StopParticle");

    // Receivers.
    registry.Component<Targeted_Parent>("Targeted_Parent");
    registry.Component<TPoint>("TPoint");

    // Tweens and rotation.
    registry.Component<ObjectRotate>("ObjectRotate");
    registry.Component<PlayTweenAnim>("PlayTweenAnim");
}
