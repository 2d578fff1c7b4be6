/*
 * Passes a yes/no value from a bound event on to the toggle reaction as play or stop, once two
 * guards have let it through.
 */
#include "interaction/consume/CoffeeCup.h"

#include <string>

#include "platform/data/Data.h"

void CoffeeCup::SetActiveOToggleObject(bool active) {
    engine::Debug::Log(std::string("Setting O_ToggleObject active state to: ") +
                       engine::BoolText(active));
    const std::string& name = GetSceneObject().Name();
    // An unset check lets the call through; one that reads false blocks stopping as well as
    // playing.
    if (_checkBool && !_checkBool->_checkBool) {
        engine::Debug::LogWarning("Check failed in " + name);
        return;
    }
    if (!_toggleObject) {
        engine::Debug::LogWarning("Toggle Object is not assigned in " + name);
        return;
    }
    if (active)
        _toggleObject->OnPlay();
    else
        _toggleObject->OnStop();
}
