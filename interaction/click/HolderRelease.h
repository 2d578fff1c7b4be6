#pragma once
// Taking an item off the holder piles of a holder object (both holder variants found on the
// holder or its ancestors).

#include "interaction/core/InteractiveObjects.h"
#include "platform/core/Core.h"

/// Asks each holder variant on holder or its ancestors to let item go.
void ReleaseFromHolders(const InteractiveObjects& holder,
                        const engine::Ref<InteractiveObjects>& item);
