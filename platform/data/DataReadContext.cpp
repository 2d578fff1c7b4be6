/*
 * Collects the errors and warnings met while reading a data file and answers the reader's lookups.
 * Each message starts with the file and, when known, the place in it; Problem and Warning add the
 * path of the field. Errors raise the problem count, warnings do not. Lookups of assets, enum
 * values and methods go to the current AssetStore and TypeRegistry at the time of the call.
 */
#include "platform/data/detail/DataReadContext.h"

#include "platform/core/Component.h"
#include "platform/data/AssetStore.h"
#include "platform/data/TypeRegistry.h"

namespace engine {

std::string DataReadContext::Prefix() const {
    return place_.empty() ? file_ : file_ + ": " + place_;
}

void DataReadContext::Error(const std::string& message) {
    ++problems_;
    errors_.push_back(Prefix() + ": " + message);
}

void DataReadContext::Warn(const std::string& message) {
    warnings_.push_back(Prefix() + ": " + message);
}

// With place "P" and path "a.b" the line reads "file: P, field 'a.b': message"; without a place it
// reads "file: field 'a.b': message".
void DataReadContext::Problem(const std::string& message) {
    ++problems_;
    errors_.push_back(Prefix() + (place_.empty() ? ": field '" : ", field '") + Path() +
                      "': " + message);
}

void DataReadContext::Warning(const std::string& message) {
    warnings_.push_back(Prefix() + (place_.empty() ? ": field '" : ", field '") + Path() +
                        "': " + message);
}

// Without an id resolver, every id resolves to null.
Object* DataReadContext::ResolveId(std::int64_t id) {
    return ids_ ? ids_(id) : nullptr;
}

Object* DataReadContext::LoadAsset(std::type_index type, const std::string& name,
                                   std::string& error) {
    AssetStore& store = AssetStore::Current();
    if (!store.HasLoader(type)) {
        // An asset already in the store can be found without a loader. The error text is set
        // before that search, so the returned pointer tells success, not the text.
        error = "no loader is registered for assets of type " + ReadableTypeIndexName(type);
        if (Asset* found = store.Find(type, name))
            return found;
        return nullptr;
    }
    std::string why;
    Asset* asset = store.Load(type, name, why);
    if (!asset) {
        // An empty reason from the store is reported as "not found"; otherwise its reason is
        // passed on.
        error = why.empty()
                    ? "asset '" + name + "' of type " + ReadableTypeIndexName(type) + " not found"
                    : "asset '" + name + "': " + why;
    }
    return asset;
}

bool DataReadContext::EnumValue(std::type_index type, const std::string& name,
                                std::int64_t& value) {
    return TypeRegistry::Current().EnumValue(type, name, value);
}

// Null means the component's type is not registered, which differs from a registered type with an
// empty method list.
const std::vector<MethodInfo>* DataReadContext::MethodsOf(Component& component) {
    const ComponentTypeEntry* entry = TypeRegistry::Current().EntryOf(component);
    return entry ? &entry->Methods(component) : nullptr;
}

}  // namespace engine
