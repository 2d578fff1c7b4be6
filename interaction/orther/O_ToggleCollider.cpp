/*
 * Drives the colliders that are the keys of _originColliderState, whose values are the trigger
 * flags OnStop writes back. Two independent mechanisms share that map: _state guards play and
 * stop, while _eventState and _oldEventState serve the event handler, which never touches _state.
 */
#include "interaction/orther/O_ToggleCollider.h"

#include <algorithm>

void O_ToggleCollider::OnCreate() {
    if (_isClothing)
        token_ = engine::EventBus<CharacterInteractiveColliderEvent>::Subscribe(
            this, [this](const CharacterInteractiveColliderEvent& e) { OnColliderEvent(e); });
}

void O_ToggleCollider::OnPlay() {
    // _state starts as None, so the first play or stop acts.
    if (_state == StateType::Disable)
        return;
    _state = StateType::Disable;
    for (const auto& d : _originColliderState.dicts)
        if (engine::Collider* c = d.Key.Get())
            c->SetEnabled(false);
}

void O_ToggleCollider::OnStop() {
    if (_state == StateType::Enable)
        return;
    _state = StateType::Enable;
    for (const auto& d : _originColliderState.dicts)
        if (engine::Collider* c = d.Key.Get()) {
            c->SetEnabled(true);
            c->SetIsTrigger(d.Value);
        }
}

void O_ToggleCollider::TriggerAll() {
    // Neither guard matches Trigger, so the next play or stop takes effect and a stop undoes the
    // forced trigger flags.
    _state = StateType::Trigger;
    for (const auto& d : _originColliderState.dicts)
        if (engine::Collider* c = d.Key.Get()) {
            c->SetEnabled(true);
            c->SetIsTrigger(true);
        }
}

void O_ToggleCollider::OnColliderEvent(const CharacterInteractiveColliderEvent& e) {
    using Type = CharacterInteractiveColliderEventType;
    if (e.EventType == Type::Enable) {
        _eventState = false;
        for (const auto& d : _originColliderState.dicts) {
            engine::Collider* c = d.Key.Get();
            if (!c)
                continue;
            // A collider that was on is saved as true and switched off; a second Enable would read
            // false, so the existing entry must win.
            const bool saved = std::any_of(_oldEventState.begin(), _oldEventState.end(),
                                           [&](const auto& entry) { return entry.first == d.Key; });
            if (!saved)
                _oldEventState.emplace_back(d.Key, c->Enabled());
            c->SetEnabled(false);
        }
    } else if (e.EventType == Type::Disable) {
        if (_eventState)
            return;
        _eventState = true;
        for (const auto& [collider, enabled] : _oldEventState)
            if (engine::Collider* c = collider.Get())
                c->SetEnabled(enabled);
        // Leftover entries would count as saved at the next Enable and bring back outdated flags.
        _oldEventState.clear();
    }
}
