#pragma once
// TypeRegistry: the component, record and enum types that data files may name, one registration
// line per type, by class name:
//     void RegisterDataTypes(TypeRegistry& registry) {
//         registry.Component<BoxCollider>("BoxCollider");
//         registry.Record<UserData>("UserData");
//         registry.Enum<UIType>();       // the names come from UIType's table (EnumNames.h)
//     }
// Each module offers one such function; the app and the test helpers call one per folder, on the
// engine they run (the registry is an engine module: TypeRegistry::Current()).
//
// A registered component type may declare VisitFields (its saved fields) and VisitMethods (its
// methods callable by name); both are optional. Registering a name twice for the same type is a
// no-op; a name already used by another type is refused with an error.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/EngineModule.h"
#include "platform/core/EnumNames.h"
#include "platform/core/SceneObject.h"
#include "platform/data/FieldContext.h"
#include "platform/data/FieldCopy.h"
#include "platform/data/JsonFields.h"
#include "platform/data/Methods.h"

namespace engine {

class Engine;

/// What the data layer knows about one component type.
struct ComponentTypeEntry {
    std::string name;                         ///< Name used in data files ("BoxCollider").
    std::type_index type = typeid(void);      ///< The C++ type.
    const ComponentTypeInfo* info = nullptr;  ///< Core type facts.
    /// Adds a new component of this type to the object (replacing the transform for transforms).
    engine::Component* (*add)(SceneObject&) = nullptr;
    /// Populates declared fields from a JSON object.
    void (*read)(engine::Component&, const Json&, FieldReadContext&) = nullptr;
    /// Writes declared fields as a JSON object.
    Json (*write)(engine::Component&, FieldWriteContext&) = nullptr;
    /// Copies declared fields between two components of this type.
    void (*copy)(const engine::Component&, engine::Component&, const RefRemap&) = nullptr;
    /// Collects the declared methods (uses any instance: only member pointers are read).
    void (*collectMethods)(engine::Component&, std::vector<MethodInfo>&) = nullptr;

    /// The declared methods, collected on first use from the given instance of this type.
    const std::vector<MethodInfo>& Methods(engine::Component& sample) const;

  private:
    mutable std::vector<MethodInfo> methods_;
    mutable bool methodsReady_ = false;
};

/// What the data layer knows about one plain record type.
struct RecordTypeEntry {
    std::string name;                     ///< Registered name, as scene files write it.
    std::type_index type = typeid(void);  ///< The record's type.
};

/// Names of one enum's values (scene files may use them instead of numbers).
struct EnumTypeEntry {
    std::string name;  ///< The enumeration's readable name, as error texts give it.
    std::vector<std::pair<std::string, std::int64_t>>
        values;  ///< Each value's name and number, in table order.
};

/// The per-engine registry of data types.
class TypeRegistry : public EngineModule {
  public:
    /// Creates an empty registry for an engine.
    explicit TypeRegistry(Engine& engine);
    /// The registry of the current engine.
    static TypeRegistry& Current();

    /// Registers component type T under its class name.
    template <class T>
    TypeRegistry& Component(std::string name);
    /// Registers plain record type T (a type with VisitFields) under its class name.
    template <class T>
    TypeRegistry& Record(std::string name);
    /// Registers enum E under its name table, for lookups that know only the type at run time
    /// (composite formatting, scene files).
    template <HasEnumNames E>
    TypeRegistry& Enum();

    /// The component type registered under name, or null.
    const ComponentTypeEntry* FindComponent(std::string_view name) const;
    /// The component type registered for this C++ type, or null.
    const ComponentTypeEntry* FindComponent(std::type_index type) const;
    /// The entry of a component's dynamic type, or null when the type is not registered.
    const ComponentTypeEntry* EntryOf(const engine::Component& component) const {
        return FindComponent(std::type_index(typeid(component)));
    }
    /// The record type registered under name, or null.
    const RecordTypeEntry* FindRecord(std::string_view name) const;
    /// The record type registered for this C++ type, or null.
    const RecordTypeEntry* FindRecord(std::type_index type) const;
    /// The value of an enum name; false when unknown.
    bool EnumValue(std::type_index type, std::string_view name, std::int64_t& value) const;
    /// The name of an enum value; false when the enum or value has no registered name.
    bool EnumName(std::type_index type, std::int64_t value, std::string& name) const;
    /// Names of every registered component type, in registration order.
    std::vector<std::string> ComponentNames() const;

  private:
    bool Claim(const std::string& name, const std::type_info& type, const char* kind);
    void AddComponentEntry(ComponentTypeEntry entry);

    std::deque<ComponentTypeEntry> components_;
    std::unordered_map<std::string, const ComponentTypeEntry*> componentsByName_;
    std::unordered_map<std::type_index, const ComponentTypeEntry*> componentsByType_;
    std::deque<RecordTypeEntry> records_;
    std::unordered_map<std::string, std::type_index> namesInUse_;
    std::unordered_map<std::type_index, EnumTypeEntry> enums_;
};

namespace detail {
/// Adds a T to an object (the registry's add entry).
template <class T>
engine::Component* AddOf(SceneObject& object) {
    return object.AddComponent<T>();
}
/// Reads a T's declared fields from JSON.
template <class T>
void ReadOf(engine::Component& c, const Json& j, FieldReadContext& ctx) {
    if constexpr (HasVisitFields<T>)
        ReadRecord(j, static_cast<T&>(c), ctx);
}
/// Writes a T's declared fields as JSON (an empty object when it declares none).
template <class T>
Json WriteOf(engine::Component& c, FieldWriteContext& ctx) {
    if constexpr (HasVisitFields<T>)
        return WriteRecord(static_cast<T&>(c), ctx);
    else
        return Json::object();
}
/// Copies a T's declared fields, re-pointing references.
template <class T>
void CopyOf(const engine::Component& source, engine::Component& destination,
            const RefRemap& remap) {
    if constexpr (HasVisitFields<T>)
        CopyDeclaredFields(static_cast<const T&>(source), static_cast<T&>(destination), remap);
}
/// Collects a T's declared methods.
template <class T>
void MethodsOf(engine::Component& c, std::vector<MethodInfo>& out) {
    if constexpr (HasVisitMethods<T>) {
        MethodCollector collector{&out};
        static_cast<T&>(c).VisitMethods(collector);
    }
}
}  // namespace detail

template <class T>
TypeRegistry& TypeRegistry::Component(std::string name) {
    static_assert(std::is_base_of_v<engine::Component, T>, "Component<T> needs a component type");
    if (!Claim(name, typeid(T), "component"))
        return *this;
    ComponentTypeEntry entry;
    entry.name = std::move(name);
    entry.type = typeid(T);
    entry.info = &TypeInfoOf<T>();
    entry.add = &detail::AddOf<T>;
    entry.read = &detail::ReadOf<T>;
    entry.write = &detail::WriteOf<T>;
    entry.copy = &detail::CopyOf<T>;
    entry.collectMethods = &detail::MethodsOf<T>;
    AddComponentEntry(std::move(entry));
    return *this;
}

template <class T>
TypeRegistry& TypeRegistry::Record(std::string name) {
    static_assert(HasVisitFields<T>, "Record<T> needs a type with VisitFields");
    if (!Claim(name, typeid(T), "record"))
        return *this;
    records_.push_back(RecordTypeEntry{std::move(name), typeid(T)});
    return *this;
}

template <HasEnumNames E>
TypeRegistry& TypeRegistry::Enum() {
    EnumTypeEntry& entry = enums_[typeid(E)];
    entry.name = ReadableTypeName(typeid(E));
    entry.values.clear();
    for (const engine::EnumName<E>& n : EnumNameTable<E>())
        entry.values.emplace_back(std::string(n.name), static_cast<std::int64_t>(n.value));
    return *this;
}

}  // namespace engine
