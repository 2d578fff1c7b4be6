/*
 * Fills the type registry it is given with the town's classes, each pairing a C++ type with a
 * string spelled the same way. Two kinds of entry are made: Component for the scene behaviours,
 * and Record for SettingUI and CarTurnData. The function keeps no state and makes its calls in one
 * straight run, with no branches, so every call registers the same set. The tutorial, quest, map,
 * car and character bar classes come first, and the developers' tools close the list.
 */
#include "town/TownTypes.h"

#include "platform/data/Data.h"
#include "town/bar/ArrowPressEvents.h"
#include "town/bar/CharacterBarDragController.h"
#include "town/bar/CharacterBarSystem.h"
#include "town/debug/CheckFixedTime.h"
#include "town/debug/CheckMax.h"
#include "town/debug/CreateItemParent.h"
#include "town/debug/FirstAssetPreload.h"
#include "town/debug/OrthoCameraBounds.h"
#include "town/debug/SmallTools.h"
#include "town/debug/TestConvertWorldPosToScreenPos.h"
#include "town/debug/TestEmotion.h"
#include "town/debug/TestLoadScene.h"
#include "town/hud/ClaimGoldEffect.h"
#include "town/hud/ClickSFX.h"
#include "town/hud/CoinCounter.h"
#include "town/hud/HideUI.h"
#include "town/hud/SettingUI.h"
#include "town/hud/TestModeUI.h"
#include "town/map/CameraMoveSystem.h"
#include "town/map/CameraPath.h"
#include "town/map/MapInfor.h"
#include "town/quests/DailyQuestRow.h"
#include "town/quests/DailyQuestSystem.h"
#include "town/quests/PlayInBuildingQuest.h"
#include "town/town/AnimationBar.h"
#include "town/town/CarPatrolling.h"
#include "town/town/CarTurnManager.h"
#include "town/town/ChangeImagesOverTime.h"
#include "town/town/ClickBuilding.h"
#include "town/town/PlayUIAnimation.h"
#include "town/tutorial/TutAnimation.h"
#include "town/tutorial/TutRemoteAnimation.h"
#include "town/tutorial/TutSkeletonAnim.h"
#include "town/tutorial/TutTriggers.h"
#include "town/tutorial/TutorialStep.h"
#include "town/tutorial/TutotialManager.h"

// The template argument and the string are independent: renaming a class changes the first and
// leaves the second as it was, so the two have to be kept in step by hand. Each name appears once
// in the list, and a new entry should keep it so. The includes above supply the class declarations
// that the template arguments need, so a class added here needs its header there too.
void RegisterTownTypes(engine::TypeRegistry& registry) {
    registry.Component<CoinCounter>("CoinCounter");
    registry.Component<ClaimGoldEffect>("ClaimGoldEffect");
    // Registered with Record, not Component, as is CarTurnData further down. The choice is made
    // per type here, so a change in what kind of class it is must be matched by a change of call.
    registry.Record<SettingUI>("SettingUI");
    // The spelling of the string follows the class name exactly, and the same holds for MapInfor
    // below. Correcting one side alone would break the match between class and registered name.
    registry.Component<TutotialManager>("TutotialManager");
    registry.Component<TutorialStep>("TutorialStep");
    registry.Component<TutMove>("TutMove");
    registry.Component<TutPath>("TutPath");
    registry.Component<TutScale>("TutScale");
    registry.Component<TutSizeDelta>("TutSizeDelta");
    registry.Component<TutShowUI>("TutShowUI");
    registry.Component<TutSkeletonAnim>("TutSkeletonAnim");
    registry.Component<TutRemoteAnimation>("TutRemoteAnimation");
    registry.Component<TutDestroy>("TutDestroy");
    registry.Component<ClickDestroyTut>("ClickDestroyTut");
    registry.Component<ClickShowTut>("ClickShowTut");
    registry.Component<EasyDestroyTut>("EasyDestroyTut");
    registry.Component<TutDisableBlockPanel>("TutDisableBlockPanel");
    registry.Component<ClickSFX>("ClickSFX");
    registry.Component<TestModeUI>("TestModeUI");
    registry.Component<HideUI>("HideUI");
    registry.Component<DailyQuestSystem>("DailyQuestSystem");
    registry.Component<DailyQuestRow>("DailyQuestRow");
    registry.Component<PlayInBuildingQuest>("PlayInBuildingQuest");
    registry.Component<PlayUIAnimation>("PlayUIAnimation");
    registry.Component<ClickBuilding>("ClickBuilding");
    registry.Component<CarPatrolling>("CarPatrolling");
    // A Record entry sitting directly before CarTurnManager, which is a Component.
    registry.Record<CarTurnData>("CarTurnData");
    registry.Component<CarTurnManager>("CarTurnManager");
    registry.Component<ChangeImagesOverTime>("ChangeImagesOverTime");
    registry.Component<AnimationBar>("AnimationBar");
    registry.Component<MapInfor>("MapInfor");
    registry.Component<CameraMoveSystem>("CameraMoveSystem");
    registry.Component<CameraPath>("CameraPath");
    registry.Component<CharacterBarSystem>("CharacterBarSystem");
    registry.Component<CharacterBarDragController>("CharacterBarDragController");
    registry.Component<ArrowPressEvents>("ArrowPressEvents");
    // Developers' tools: placed only in the "DebugTools" scene.
    registry.Component<CheckFixedTime>("CheckFixedTime");
    registry.Component<CheckMax>("CheckMax");
    registry.Component<CreateItemParent>("CreateItemParent");
    registry.Component<FirstAssetPreload>("FirstAssetPreload");
    registry.Component<OrthoCameraBounds>("OrthoCameraBounds");
    registry.Component<RemoveAllComponents>("RemoveAllComponents");
    registry.Component<Test>("Test");
    registry.Component<TestCanvasInput>("TestCanvasInput");
    registry.Component<TestConvertWorldPosToScreenPos>("TestConvertWorldPosToScreenPos");
    registry.Component<TestDrag>("TestDrag");
    registry.Component<TestTimeAnimation>("TestTimeAnimation");
    registry.Component<TestEmotion>("TestEmotion");
    registry.Component<TestLoadScene>("TestLoadScene");
}
