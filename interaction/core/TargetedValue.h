#pragma once
// TargetedValue: the untyped answer of a targeted query.
//
// The answer is one of a closed set (a small variant rather than an untyped box, so a
// caller's type test cannot be fooled by a near type such as a raw pointer or a long): none, a
// transform, an InteractiveObjects, a receiver component (any other component, e.g. a
// Targeted_Character), a boxed int, or a boxed enumeration value (type and number). Objects are
// held through engine::Ref, so an answer whose object died reads as none. Each As... getter gives
// none when the value holds another kind: callers treat that as "no answer".

#include <cstdint>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <variant>

#include "platform/core/Core.h"

class InteractiveObjects;

/// The value of a targeted query; none by default.
class TargetedValue {
  public:
    /// An enumeration value with its type, as boxed by the answerer.
    struct BoxedEnum {
        std::type_index type = typeid(void);
        std::int64_t value = 0;
    };

    /// None.
    TargetedValue() = default;
    /// A component: a transform, an InteractiveObjects or a receiver, by its static type (null
    /// gives none).
    template <class C>
    requires std::is_base_of_v<engine::Component, C> TargetedValue(C* component) {
        if (component)
            Store(component);
    }
    /// A component handle, as the pointer form.
    template <class C>
    requires std::is_base_of_v<engine::Component, C> TargetedValue(const engine::Ref<C>& component)
        : TargetedValue(component.Get()) {}
    /// A boxed integer.
    TargetedValue(int value) : value_(value) {}
    /// A boxed enumeration value.
    template <class E>
    requires std::is_enum_v<E> TargetedValue(E value)
        : value_(BoxedEnum{typeid(E), static_cast<std::int64_t>(value)}) {}

    /// True when there is no value (also when the held object has died).
    bool IsNone() const;
    /// The transform, or none when the value is another kind.
    engine::Ref<engine::Transform> AsTransform() const;
    /// The interactive object, or none when the value is another kind.
    engine::Ref<InteractiveObjects> AsInteractiveObjects() const;
    /// The receiver as T, or none when the value is not a receiver of type T.
    template <class T>
    engine::Ref<T> AsReceiver() const {
        if (const auto* r = std::get_if<engine::Ref<engine::Component>>(&value_))
            return r->template As<T>();
        return nullptr;
    }
    /// The boxed integer, or nothing when the value is another kind.
    std::optional<int> AsInt() const;
    /// The boxed value of enumeration E, or nothing when the value is another kind or enum.
    template <class E>
    requires std::is_enum_v<E> std::optional<E> AsEnum()
    const {
        const auto* e = std::get_if<BoxedEnum>(&value_);
        if (!e || e->type != std::type_index(typeid(E)))
            return std::nullopt;
        return static_cast<E>(e->value);
    }

  private:
    // Stored by emplace: a converting assignment would weigh every alternative, and judging
    // Ref<InteractiveObjects> needs that class complete, which it is not here.
    template <class C>
    void Store(C* component) {
        if constexpr (std::is_base_of_v<engine::Transform, C>)
            value_.template emplace<engine::Ref<engine::Transform>>(component);
        else if constexpr (std::is_base_of_v<InteractiveObjects, C>)
            value_.template emplace<engine::Ref<InteractiveObjects>>(component);
        else
            StoreDynamic(component);
    }
    // A component known only by a base type may still be a transform or an interactive object.
    void StoreDynamic(engine::Component* component);

    std::variant<std::monostate, engine::Ref<engine::Transform>, engine::Ref<InteractiveObjects>,
                 engine::Ref<engine::Component>, int, BoxedEnum>
        value_;
};
