#include "interaction/orther/O_ToggleObject.h"

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get())
        o->SetActive(active);
}

}  // namespace

void O_ToggleObject::Swap() {
    _newObjectActive = !_newObjectActive;
    if (_toggleDefaultObject)
        Show(_defaultObject, !_newObjectActive);
    Show(_newObject, _newObjectActive);
}

void O_ToggleObject::OnPlay() {
    if (_playing)
        return;
    _playing = true;
    Swap();
}

void O_ToggleObject::OnStop() {
    if (!_playing)
        return;
    _playing = false;
    Swap();
}

void O_ToggleActiveObject::Swap() {
    _newObjectActive = !_newObjectActive;
    if (_toggleDefaultObject)
        Show(_defaultObject, !_newObjectActive);
    for (const auto& object : _newObject)
        Show(object, _newObjectActive);
}
