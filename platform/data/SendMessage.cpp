/*
 * Calls a method by name on the components of one active object and returns how many received it.
 * Both public overloads go through Send, where a null argument pointer means a call without
 * argument. The type registry supplies the methods of each component.
 */
#include "data/SendMessage.h"

#include <string>
#include <vector>

#include "core/Debug.h"
#include "core/Guard.h"
#include "core/Ref.h"
#include "core/SceneObject.h"
#include "data/TypeRegistry.h"

namespace engine {

namespace {
int Send(SceneObject& object, std::string_view method, const std::any* argument,
         SendMessageOptions options) {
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
            // An earlier receiver may have removed this component since the snapshot.
            if (!c)
                continue;
            const ComponentTypeEntry* entry = registry.EntryOf(*c);
            if (!entry)
                continue;
            for (const MethodInfo& m : entry->Methods(*c)) {
                if (m.name != method)
                    continue;
                if (argument) {
                    // Types must match exactly, with no conversion: an int argument does not reach
                    // a method that takes a float. The search goes on to a later method of the
                    // same name.
                    if (m.params.size() != 1 || m.params[0] != std::type_index(argument->type()))
                        continue;
                    // A fresh copy for each receiver, so one that changes its argument does not
                    // affect the next.
                    std::any copy = *argument;
                    ++received;
                    CallGuarded(c, name.c_str(), [&] { m.call(*c, &copy); });
                } else {
                    if (!m.params.empty())
                        continue;
                    ++received;
                    CallGuarded(c, name.c_str(), [&] { m.call(*c, nullptr); });
                }
                // At most one method per component is called, the first that fits.
                break;
            }
        }
    }
    // An inactive object also ends with zero received, so it logs this error too.
    if (received == 0 && options == SendMessageOptions::RequireReceiver)
        Debug::LogError("SendMessage " + std::string(method) + " has no receiver!");
    return received;
}
}  // namespace

int SendMessage(SceneObject& object, std::string_view method, SendMessageOptions options) {
    return Send(object, method, nullptr, options);
}

int SendMessage(SceneObject& object, std::string_view method, const std::any& argument,
                SendMessageOptions options) {
    return Send(object, method, &argument, options);
}

}  // namespace engine
