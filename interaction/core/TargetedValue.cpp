/*
 * Reads and fills the variant behind a query answer, matching on the kind that was stored.
 */
#include "interaction/core/TargetedValue.h"

#include "interaction/core/InteractiveObjects.h"

bool TargetedValue::IsNone() const {
    if (std::holds_alternative<std::monostate>(value_))
        return true;
    if (const auto* t = std::get_if<engine::Ref<engine::Transform>>(&value_))
        return !*t;
    if (const auto* o = std::get_if<engine::Ref<InteractiveObjects>>(&value_))
        return !*o;
    if (const auto* r = std::get_if<engine::Ref<engine::Component>>(&value_))
        return !*r;
    // A boxed int or enumeration always counts as an answer, even when its number is 0.
    return false;
}

engine::Ref<engine::Transform> TargetedValue::AsTransform() const {
    if (const auto* t = std::get_if<engine::Ref<engine::Transform>>(&value_))
        return *t;
    return nullptr;
}

engine::Ref<InteractiveObjects> TargetedValue::AsInteractiveObjects() const {
    if (const auto* o = std::get_if<engine::Ref<InteractiveObjects>>(&value_))
        return *o;
    return nullptr;
}

std::optional<int> TargetedValue::AsInt() const {
    if (const int* i = std::get_if<int>(&value_))
        return *i;
    return std::nullopt;
}

// The specific types are tested before the general one. An InteractiveObjects passed as a plain
// Component pointer would otherwise be stored as a receiver, and AsInteractiveObjects would return
// none for it.
void TargetedValue::StoreDynamic(engine::Component* component) {
    if (auto* t = dynamic_cast<engine::Transform*>(component))
        value_ = engine::Ref<engine::Transform>(t);
    else if (auto* o = dynamic_cast<InteractiveObjects*>(component))
        value_ = engine::Ref<InteractiveObjects>(o);
    else
        value_ = engine::Ref<engine::Component>(component);
}
