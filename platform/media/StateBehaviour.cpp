/*
 * Maps type names to factories and builds behaviours from them. Registration fills one table
 * shared by the whole program, and Create looks a name up there, so a type has to be registered
 * before a controller that names it is loaded.
 */
#include "platform/media/StateBehaviour.h"

#include <unordered_map>

#include "platform/core/Debug.h"

namespace engine {

namespace {
struct Entry {
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<StateBehaviour>(const Json&, DataReadContext&)> create;
};
std::unordered_map<std::string, Entry>& Registry() {
    // Built on first use, so registering during static initialisation works in any order.
    static std::unordered_map<std::string, Entry> registry;
    return registry;
}
}  // namespace

void StateBehaviour::RegisterFactory(const std::string& typeName, std::type_index type,
                                     Factory factory) {
    // An existing entry is left as it was, so the first factory registered for a name stays in
    // use.
    auto [it, added] = Registry().try_emplace(typeName, Entry{type, std::move(factory)});
    if (!added && it->second.type != type)
        Debug::LogError("StateBehaviour.Register: \"" + typeName +
                        "\" is already registered for another type");
}

bool StateBehaviour::IsRegistered(const std::string& typeName) {
    return Registry().count(typeName) > 0;
}

std::unique_ptr<StateBehaviour> StateBehaviour::Create(const std::string& typeName,
                                                       const Json& fields,
                                                       const std::string& source) {
    auto it = Registry().find(typeName);
    if (it == Registry().end()) {
        Debug::LogError("StateBehaviour: unknown behaviour type \"" + typeName + "\"");
        return nullptr;
    }
    DataReadContext context(source);
    context.SetPlace("behaviour " + typeName);
    auto behaviour = it->second.create(fields, context);
    // Field problems are only reported; the behaviour is still returned.
    for (const std::string& problem : context.Errors())
        Debug::LogWarning(problem);
    if (behaviour)
        behaviour->SetName(typeName);
    return behaviour;
}

}  // namespace engine
