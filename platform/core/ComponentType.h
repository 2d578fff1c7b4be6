#pragma once
// Per-type facts about component classes, computed at compile time where a component is created
// from its C++ type (AddComponent<T>, or the data layer's registration by class name).

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

namespace engine {

class Component;

/// Facts about one component type.
struct ComponentTypeInfo {
    std::type_index type = typeid(void);               ///< The component's type.
    std::string name;                                  ///< Readable class name ("Transform").
    bool hasOnFrame = false;                           ///< Overrides OnFrame.
    bool hasOnLateFrame = false;                       ///< Overrides OnLateFrame.
    bool hasOnFixedStep = false;                       ///< Overrides OnFixedStep.
    bool isTransform = false;                          ///< Is Transform or derives from it.
    std::unique_ptr<Component> (*create)() = nullptr;  ///< Default construction; null if none.
};

/// A type's readable name without namespaces or template arguments ("Transform").
std::string ReadableTypeName(const std::type_info& type);

namespace detail {
// A callback counts as overridden unless T's member resolves to Component's own declaration; a
// member that cannot be named from here (private) counts as overridden, which is the safe side.
#define ENGINE_OVERRIDES(Member)                                                 \
    template <class T>                                                           \
    constexpr bool Overrides##Member() {                                         \
        if constexpr (requires { &T::Member; })                                  \
            return !std::is_same_v<decltype(&T::Member), void (Component::*)()>; \
        else                                                                     \
            return true;                                                         \
    }
ENGINE_OVERRIDES(OnFrame)
ENGINE_OVERRIDES(OnLateFrame)
ENGINE_OVERRIDES(OnFixedStep)
#undef ENGINE_OVERRIDES
}  // namespace detail

class Transform;

/// The type information of T (one instance per type for the whole run).
template <class T>
const ComponentTypeInfo& TypeInfoOf() {
    static const ComponentTypeInfo info = [] {
        ComponentTypeInfo i;
        i.type = typeid(T);
        i.name = ReadableTypeName(typeid(T));
        i.hasOnFrame = detail::OverridesOnFrame<T>();
        i.hasOnLateFrame = detail::OverridesOnLateFrame<T>();
        i.hasOnFixedStep = detail::OverridesOnFixedStep<T>();
        i.isTransform = std::is_base_of_v<Transform, T>;
        if constexpr (std::is_default_constructible_v<T>) {
            i.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        return i;
    }();
    return info;
}

}  // namespace engine
