#include "town/TownTypes.h"

#include "platform/data/Data.h"
#include "town/hud/ClaimGoldEffect.h"
#include "town/hud/ClickSFX.h"
#include "town/hud/CoinCounter.h"
#include "town/hud/HideUI.h"
#include "town/hud/SettingUI.h"
#include "town/hud/TestModeUI.h"
#include "town/tutorial/TutotialManager.h"

void RegisterTownTypes(engine::TypeRegistry& registry) {
    registry.Component<CoinCounter>("CoinCounter");
    registry.Component<ClaimGoldEffect>("ClaimGoldEffect");
    registry.Record<SettingUI>("SettingUI");
    registry.Component<TutotialManager>("TutotialManager");
    registry.Component<ClickSFX>("ClickSFX");
    registry.Component<TestModeUI>("TestModeUI");
    registry.Component<HideUI>("HideUI");
}
