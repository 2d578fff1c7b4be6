/*
 * Overlays the saved copy on the asset's values when the asset activates.
 */
#include "services/framework/core/GameSettings.h"

#include "platform/core/Core.h"

namespace Orvik::Core {

void GameSettings::OnActivate() {
    engine::Debug::Log("GameSettings:OnEnable");
    LoadFromPersistentData();
}

}  // namespace Orvik::Core
