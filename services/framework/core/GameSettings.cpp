#include "services/framework/core/GameSettings.h"

#include "core/Core.h"

namespace Orvik::Core {

void GameSettings::OnEnable() {
    engine::Debug::Log("GameSettings:OnEnable");
    LoadFromPersistentData();
}

}  // namespace Orvik::Core
