#include "platform/data/CallByName.h"

#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Guard.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/data/TypeRegistry.h"

namespace engine {

namespace {
int Send(SceneObject& object, std::string_view method, const std::any* argument,
         CallByNameOptions options) {
    int received = 0;
    if (object.ActiveInHierarchy()) {
        const TypeRegistry& registry = TypeRegistry::Current();
        // Snapshot: a receiver may add or remove components.
        std::vector<Ref<Component>> targets;
        for (const auto& c : object.Components())
            targets.emplace_back(c.get());
        const std::string name(method);
        for (const Ref<Component>& ref : targets) {
            Component* c = ref.Get();
            if (!c)
                continue;
            const ComponentTypeEntry* entry = registry.EntryOf(*c);
            if (!entry)
                continue;
            for (const MethodInfo& m : entry->Methods(*c)) {
                if (m.name != method)
                    continue;
                if (argument) {
                    if (m.params.size() != 1 || m.params[0] != std::type_index(argument->type()))
                        continue;
                    std::any copy = *argument;
                    ++received;
                    CallGuarded(c, name.c_str(), [&] { m.call(*c, &copy); });
                } else {
                    if (!m.params.empty())
                        continue;
                    ++received;
                    CallGuarded(c, name.c_str(), [&] { m.call(*c, nullptr); });
                }
                break;
            }
        }
    }
    if (received == 0 && options == CallByNameOptions::RequireReceiver)
        Debug::LogError("CallByName " + std::string(method) + " has no receiver!");
    return received;
}
}  // namespace

int CallByName(SceneObject& object, std::string_view method, CallByNameOptions options) {
    return Send(object, method, nullptr, options);
}

int CallByName(SceneObject& object, std::string_view method, const std::any& argument,
               CallByNameOptions options) {
    return Send(object, method, &argument, options);
}

}  // namespace engine
