/*
 * Delivers a named call, with or without one argument, to the components of a single object. Both
 * public functions go through Send, which takes a snapshot of the components, looks up each one's
 * declared methods in the type registry and runs the match under a guard. With an argument,
 * Overload picks the method and prepares the value, using Converted when no parameter type matches
 * exactly. Send counts the components called and logs when a call fits no overload or reaches
 * nobody.
 */
#include "platform/data/CallByName.h"

#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Guard.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/data/TypeRegistry.h"

namespace engine {

namespace {

// The argument converted to a parameter of type `to`, or an empty any when it does not convert.
std::any Converted(const std::any& argument, std::type_index to) {
    const std::type_index from(argument.type());
    if (from == to)
        return argument;
    // std::any_cast needs the exact stored type, so each text type has its own branch. A null
    // pointer becomes an empty string, since building a std::string from null is undefined.
    if (to == typeid(std::string)) {
        if (from == typeid(const char*)) {
            const char* text = std::any_cast<const char*>(argument);
            return text ? std::string(text) : std::string();
        }
        if (from == typeid(char*)) {
            const char* text = std::any_cast<char*>(argument);
            return text ? std::string(text) : std::string();
        }
        if (from == typeid(std::string_view))
            return std::string(std::any_cast<std::string_view>(argument));
    } else if (to == typeid(float)) {
        if (from == typeid(int))
            return static_cast<float>(std::any_cast<int>(argument));
        if (from == typeid(double))
            return static_cast<float>(std::any_cast<double>(argument));
    } else if (to == typeid(double)) {
        if (from == typeid(int))
            return static_cast<double>(std::any_cast<int>(argument));
        if (from == typeid(float))
            return static_cast<double>(std::any_cast<float>(argument));
    }
    // An empty any means "does not fit". A float argument for an int parameter ends here, so no
    // fraction is dropped silently.
    return {};
}

// Readable name of an argument type for log lines.
std::string ArgumentTypeName(const std::type_info& type) {
    // Gives the common types short names, above all std::string, whose full template name is long;
    // other types fall through to ReadableTypeName.
    static const std::pair<std::type_index, const char*> kNames[] = {
        {typeid(int), "int"},
        {typeid(float), "float"},
        {typeid(double), "double"},
        {typeid(bool), "bool"},
        {typeid(std::string), "std::string"},
        {typeid(std::string_view), "std::string_view"},
        {typeid(const char*), "const char*"},
        {typeid(char*), "char*"},
    };
    for (const auto& [index, name] : kNames)
        if (index == std::type_index(type))
            return name;
    return ReadableTypeName(type);
}

// The overload of `method` that takes the argument (exact type first, then a conversion), with
// the argument as it must be passed; null when the component declares none that fits.
const MethodInfo* Overload(const std::vector<MethodInfo>& methods, std::string_view method,
                           const std::any& argument, std::any& passed) {
    // The exact pass runs over all methods before any conversion is tried, so declaration order
    // cannot make a conversion win. With F(float) declared before F(int), an int argument still
    // reaches F(int).
    for (const MethodInfo& m : methods) {
        if (m.name == method && m.params.size() == 1 &&
            m.params[0] == std::type_index(argument.type())) {
            passed = argument;
            return &m;
        }
    }
    // Here declaration order decides: an int argument with F(double) declared before F(float)
    // calls F(double).
    for (const MethodInfo& m : methods) {
        if (m.name != method || m.params.size() != 1)
            continue;
        passed = Converted(argument, m.params[0]);
        if (passed.has_value())
            return &m;
    }
    return nullptr;
}

// Looks at the name alone, whatever the parameters, so a method that takes none also counts as
// declared when an argument was sent.
bool Declares(const std::vector<MethodInfo>& methods, std::string_view method) {
    for (const MethodInfo& m : methods)
        if (m.name == method)
            return true;
    return false;
}

// A null argument selects parameterless methods; otherwise only methods with one parameter are
// considered. The result counts components called, not methods declared.
int Send(SceneObject& object, std::string_view method, const std::any* argument,
         CallByNameOptions options) {
    int received = 0;
    bool misfit = false;
    // An inactive object skips the loop but still reaches the check at the end, so with
    // RequireReceiver it logs the no-receiver error.
    if (object.ActiveInHierarchy()) {
        const TypeRegistry& registry = TypeRegistry::Current();
        // Snapshot: a receiver may add or remove components.
        std::vector<Ref<Component>> targets;
        for (const auto& c : object.Components())
            targets.emplace_back(c.get());
        // A string_view need not end in a null character, and the guard takes a C string, so the
        // name is copied once here.
        const std::string name(method);
        for (const Ref<Component>& ref : targets) {
            // An earlier receiver may have removed this component, so the Ref is asked again just
            // before use.
            Component* c = ref.Get();
            if (!c)
                continue;
            const ComponentTypeEntry* entry = registry.EntryOf(*c);
            if (!entry)
                continue;
            const std::vector<MethodInfo>& methods = entry->Methods(*c);
            if (argument) {
                // Made anew for each component, because the converted value depends on the
                // overload that component declares.
                std::any passed;
                const MethodInfo* m = Overload(methods, method, *argument, passed);
                if (!m) {
                    if (Declares(methods, method)) {
                        // Remembered so that a call already reported as a misfit does not also log
                        // the no-receiver error.
                        misfit = true;
                        Debug::LogError("CallByName " + name + " on '" + object.Name() +
                                        "': no overload of " + c->TypeName() + " takes " +
                                        ArgumentTypeName(argument->type()));
                    }
                    continue;
                }
                // Counted before the call, so a receiver that throws still counts as having
                // received it.
                ++received;
                CallGuarded(c, name.c_str(), [&] { m->call(*c, &passed); });
            } else {
                for (const MethodInfo& m : methods) {
                    if (m.name != method || !m.params.empty())
                        continue;
                    ++received;
                    CallGuarded(c, name.c_str(), [&] { m.call(*c, nullptr); });
                    // One call per component, even if the name is declared twice without
                    // parameters.
                    break;
                }
            }
        }
    }
    if (received == 0 && !misfit && options == CallByNameOptions::RequireReceiver)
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
