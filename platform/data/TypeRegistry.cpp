/*
 * Stores the registered types and answers lookups by name or C++ type. The registration templates
 * call Claim first and add an entry only when it returns true. Components are indexed by two maps
 * that point into the deque, while records are searched in order.
 */
#include "platform/data/TypeRegistry.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace engine {

const std::vector<MethodInfo>& ComponentTypeEntry::Methods(engine::Component& sample) const {
    // The flag is set even when nothing is collected, so a type without methods is not asked again
    // on later calls.
    if (!methodsReady_) {
        methodsReady_ = true;
        if (collectMethods)
            collectMethods(sample, methods_);
    }
    return methods_;
}

TypeRegistry::TypeRegistry(Engine&) {}

TypeRegistry& TypeRegistry::Current() {
    return Engine::Current().GetModule<TypeRegistry>();
}

// Components and records share one set of names, so a record cannot take a component's name. False
// means "do not add" in both cases: silently for a repeat of the same type, with an error for a
// different one.
bool TypeRegistry::Claim(const std::string& name, const std::type_info& type, const char* kind) {
    auto it = namesInUse_.find(name);
    if (it != namesInUse_.end()) {
        if (it->second != std::type_index(type)) {
            Debug::LogError(std::string("TypeRegistry: the name '") + name +
                            "' is already registered for another type; " + kind + " " +
                            ReadableTypeName(type) + " is not registered");
        }
        return false;
    }
    namesInUse_.emplace(name, type);
    return true;
}

void TypeRegistry::AddComponentEntry(ComponentTypeEntry entry) {
    components_.push_back(std::move(entry));
    // The address stays valid because push_back on a deque does not move existing elements; a
    // vector would leave the maps dangling as it grows.
    const ComponentTypeEntry* stored = &components_.back();
    componentsByName_[stored->name] = stored;
    // emplace keeps the first entry of a type: registered as "Door" and then "Gate", both names
    // are found, but a lookup by type gives "Door".
    componentsByType_.emplace(stored->type, stored);
}

const ComponentTypeEntry* TypeRegistry::FindComponent(std::string_view name) const {
    auto it = componentsByName_.find(std::string(name));
    return it == componentsByName_.end() ? nullptr : it->second;
}

const ComponentTypeEntry* TypeRegistry::FindComponent(std::type_index type) const {
    auto it = componentsByType_.find(type);
    return it == componentsByType_.end() ? nullptr : it->second;
}

const RecordTypeEntry* TypeRegistry::FindRecord(std::string_view name) const {
    for (auto& r : records_)
        if (r.name == name)
            return &r;
    return nullptr;
}

const RecordTypeEntry* TypeRegistry::FindRecord(std::type_index type) const {
    for (auto& r : records_)
        if (r.type == type)
            return &r;
    return nullptr;
}

// Names match exactly, and value is left untouched when the result is false.
bool TypeRegistry::EnumValue(std::type_index type, std::string_view name,
                             std::int64_t& value) const {
    auto it = enums_.find(type);
    if (it == enums_.end())
        return false;
    for (auto& [n, v] : it->second.values) {
        if (n == name) {
            value = v;
            return true;
        }
    }
    return false;
}

bool TypeRegistry::EnumName(std::type_index type, std::int64_t value, std::string& name) const {
    auto it = enums_.find(type);
    if (it == enums_.end())
        return false;
    // When two names share a number, the earlier one in the table is returned.
    for (auto& [n, v] : it->second.values) {
        if (v == value) {
            name = n;
            return true;
        }
    }
    return false;
}

std::vector<std::string> TypeRegistry::ComponentNames() const {
    std::vector<std::string> names;
    // Walks the deque rather than the name map, whose order is unspecified, to keep registration
    // order.
    for (auto& c : components_)
        names.push_back(c.name);
    return names;
}

}  // namespace engine
