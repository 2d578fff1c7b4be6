/*
 * Implements the swap both toggles share, with Show overloads letting one body serve a single
 * object or a list.
 */
#include "interaction/orther/O_ToggleObject.h"

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get())
        o->SetActive(active);
}

void Show(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active) {
    for (const auto& object : objects)
        Show(object, active);
}

}  // namespace

template <class NewObjects>
void ToggleSwap<NewObjects>::Swap() {
    // Flipped first, since both calls below use the new value: from false, the new object is shown
    // and the default one hidden.
    _newObjectActive = !_newObjectActive;
    if (_toggleDefaultObject)
        Show(_defaultObject, !_newObjectActive);
    Show(_newObject, _newObjectActive);
}

// The body of Swap is visible only here, so each NewObjects type in use needs its instantiation.
template class ToggleSwap<engine::Ref<engine::SceneObject>>;
template class ToggleSwap<std::vector<engine::Ref<engine::SceneObject>>>;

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
