/*
 * Runs a tap in two stages: a clip with a delayed call, then a sub-scene request whose completion
 * fires the bound event. Both callbacks hold a Ref and look the component up again, because they
 * run later than the call that made them. The panel switch is a separate entry point that the load
 * code does not call itself.
 */
#include "town/town/ClickBuilding.h"

#include "foundation/game/UIManager.h"
#include "foundation/game/scene/LoadSceneManager.h"

void ClickBuilding::Click() {
    if (engine::SkeletonAnimation2D* skeleton = _skeletonAnimation.Get())
        skeleton->AnimationState().SetAnimation(0, _clipName, false);
    // The load waits in unscaled time; it dies with this component.
    loadCall_ = engine::Tween::DelayedCall(*this, _delayLoadscene,
                                           [self = engine::Ref<ClickBuilding>(this)] {
                                               if (ClickBuilding* click = self.Get())
                                                   click->LoadHomeMap();
                                           });
}

void ClickBuilding::LoadHomeMap() {
    LoadSceneManager* loader = LoadSceneManager::Instance();
    if (!loader) {
        engine::Debug::LogWarning("ClickBuilding: no LoadSceneManager to open MapHome");
        return;
    }
    // The loader gets a callback that may run after this building is gone, so a raw this could
    // dangle; in that case _event is skipped.
    loader->LoadSubScene("MapHome", [self = engine::Ref<ClickBuilding>(this)] {
        if (ClickBuilding* click = self.Get())
            click->_event.Invoke();
    });
}

void ClickBuilding::Event() {
    UIManager* ui = UIManager::Instance();
    if (!ui)
        return;
    ui->ShowUI(UIType::GamePlay);
    ui->HideUI(UIType::Home);
}
