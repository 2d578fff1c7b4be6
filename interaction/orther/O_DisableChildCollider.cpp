/*
 * Passes play and stop on to the collider switches of whatever sits in the listed slots at that
 * moment, then to the holder's own switch. _disable makes a repeated play or stop do nothing.
 */
#include "interaction/orther/O_DisableChildCollider.h"

O_ToggleCollider* O_DisableChildCollider::SwitchOf(const engine::Ref<InteractiveObjects>& child) {
    auto it = _toggleColliders.find(child);
    // A failed lookup is stored too, as a null reference, so a child without the switch is
    // searched only once.
    if (it == _toggleColliders.end())
        it = _toggleColliders.emplace(child, child->GetComponent<O_ToggleCollider>()).first;
    return it->second.Get();
}

void O_DisableChildCollider::OnPlay() {
    if (_disable)
        return;
    _disable = true;
    for (const auto& slot : _parents)
        if (slot && slot->child())
            if (O_ToggleCollider* toggle = SwitchOf(slot->child()))
                toggle->OnPlay();
    if (O_ToggleCollider* own = _toggleCollider.Get())
        own->OnPlay();
}

void O_DisableChildCollider::OnStop() {
    if (!_disable)
        return;
    _disable = false;
    for (const auto& slot : _parents)
        if (slot && slot->child()) {
            engine::Debug::Log(slot->child()->GetSceneObject().Name());
            if (O_ToggleCollider* toggle = SwitchOf(slot->child()))
                toggle->OnStop();
        }
    if (O_ToggleCollider* own = _toggleCollider.Get())
        own->OnStop();
}
