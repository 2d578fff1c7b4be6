/*
 * Turns parsed JSON into integers, enums, maths values, references and event listeners. Each
 * reader returns true on success; otherwise it reports through the read context, returns false and
 * leaves its output as it was, because results are built in locals and assigned last. ReadEnum
 * passes numbers on to ReadInteger, and ReadEvent uses ReadRef to find a listener's target and
 * BindListener to build its call. Field and index marks pushed on the context must be popped
 * again, so that later problems name the right path.
 */
#pragma once
// Reading helpers behind ReadValue (JsonRead.h): wrong-type reports, numbers, enums, strings,
// maths values, references, events and lists.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/ComponentType.h"
#include "platform/core/EnumNames.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Asset.h"
#include "platform/data/Event.h"
#include "platform/data/FieldContext.h"
#include "platform/data/FieldTraits.h"

namespace engine {

template <class T>
bool ReadValue(const Json& j, T& out, FieldReadContext& ctx);
template <class T>
void ReadRecord(const Json& j, T& record, FieldReadContext& ctx);

namespace detail {

// The result is always false, so a caller can report and fail in one return statement.
inline bool WrongType(const Json& j, const char* expected, FieldReadContext& ctx) {
    ctx.Problem(std::string("expected ") + expected + ", found " + JsonKindName(j));
    return false;
}

// Works in long double so that one range check serves signed, unsigned and floating input. For an
// 8-bit unsigned T, 255 and 255.0 are read, 256 is out of range and 2.5 is a wrong type.
template <class T>
bool ReadInteger(const Json& j, T& out, FieldReadContext& ctx) {
    long double v = 0;
    if (j.is_number_integer()) {
        v = static_cast<long double>(j.get<std::int64_t>());
        // The integer test is also true for unsigned numbers. Those are read again as unsigned,
        // since a value above the signed 64-bit maximum would come out of the signed read as
        // negative.
        if (j.is_number_unsigned())
            v = static_cast<long double>(j.get<std::uint64_t>());
    } else if (j.is_number_float()) {
        double d = j.get<double>();
        // Infinity equals its own floor, so the whole-number test alone would let it through.
        if (!std::isfinite(d) || std::floor(d) != d)
            return WrongType(j, "int", ctx);
        v = d;
    } else {
        return WrongType(j, "int", ctx);
    }
    // The range test has to come before the cast: converting a floating value that does not fit
    // the integer type is undefined behaviour.
    if (v < static_cast<long double>(std::numeric_limits<T>::min()) ||
        v > static_cast<long double>(std::numeric_limits<T>::max())) {
        ctx.Problem("value " + j.dump() + " is out of range");
        return false;
    }
    out = static_cast<T>(v);
    return true;
}

// An enum is stored as its number; a name from the enum's table reads as well (any mode).
template <class E>
bool ReadEnum(const Json& j, E& out, FieldReadContext& ctx) {
    using U = std::underlying_type_t<E>;
    if (j.is_string()) {
        const std::string& name = j.get_ref<const std::string&>();
        if constexpr (HasEnumNames<E>) {
            if (std::optional<E> value = EnumFromName<E>(name)) {
                out = *value;
                return true;
            }
        } else {
            // Without a compile-time name table the context is asked, with the enum identified by
            // its type_index.
            std::int64_t value = 0;
            if (ctx.EnumValue(typeid(E), name, value)) {
                out = static_cast<E>(static_cast<U>(value));
                return true;
            }
        }
        ctx.Problem("unknown name '" + name + "' for enum " + ReadableTypeName(typeid(E)));
        return false;
    }
    // Reading into the underlying type makes that type's range the limit. The number is not
    // compared with the named values, so one without a name is accepted.
    U raw{};
    if (!j.is_number())
        return WrongType(j, "enum number", ctx);
    if (!ReadInteger(j, raw, ctx))
        return false;
    out = static_cast<E>(raw);
    return true;
}

// Starts from the current value, so a component whose key is absent keeps its number, and keys
// that are not components are ignored. One bad component leaves the whole value unchanged.
template <class T>
bool ReadMath(const Json& j, T& out, FieldReadContext& ctx) {
    if (!j.is_object())
        return WrongType(j, FieldKindName<T>(), ctx);
    T value = out;
    bool ok = true;
    ForEachMathComponent(value, [&](const char* key, float& f) {
        auto it = j.find(key);
        if (it == j.end())
            return;
        if (!it->is_number()) {
            std::size_t mark = ctx.PushField(key);
            // WrongType stands left of the && so that it still runs, and reports, after an earlier
            // component has failed.
            ok = WrongType(*it, "number", ctx) && ok;
            ctx.PopTo(mark);
            return;
        }
        f = static_cast<float>(it->template get<double>());
    });
    if (ok)
        out = value;
    return ok;
}

// Null clears the reference, a string names an asset (only when T is an Asset), and an integer is
// an id. An id may also point at the scene object that carries the wanted component, or at a
// component when the scene object is wanted.
template <class T>
bool ReadRef(const Json& j, Ref<T>& out, FieldReadContext& ctx) {
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    const std::string want = ReadableTypeName(typeid(T));
    if (j.is_string()) {
        if constexpr (std::is_base_of_v<Asset, T>) {
            std::string error;
            Object* asset = ctx.LoadAsset(typeid(T), j.get<std::string>(), error);
            T* typed = dynamic_cast<T*>(asset);
            // The cast of a null asset is null too, so this one test covers a failed load and an
            // asset of another type. The context's error text is preferred when there is one.
            if (!typed) {
                ctx.Problem(error.empty() ? "asset '" + j.get<std::string>() + "' is not a " + want
                                          : error);
                return false;
            }
            out = Ref<T>(typed);
            return true;
        } else {
            return WrongType(j, "an id", ctx);
        }
    }
    if (!j.is_number_integer())
        return WrongType(j, "an id", ctx);
    std::int64_t id = j.get<std::int64_t>();
    Object* target = ctx.ResolveId(id);
    if (!target) {
        ctx.Problem("no object or component with id " + std::to_string(id));
        return false;
    }
    if (T* typed = dynamic_cast<T*>(target)) {
        out = Ref<T>(typed);
        return true;
    }
    if constexpr (std::is_base_of_v<Component, T>) {
        if (auto* object = dynamic_cast<SceneObject*>(target)) {
            if (T* c = object->FindComponent<T>()) {
                out = Ref<T>(c);
                return true;
            }
            ctx.Problem("id " + std::to_string(id) + " is object '" + object->Name() +
                        "', which has no " + want);
            return false;
        }
    }
    if constexpr (std::is_same_v<T, SceneObject>) {
        if (auto* c = dynamic_cast<Component*>(target)) {
            out = Ref<T>(&c->GetSceneObject());
            return true;
        }
    }
    ctx.Problem("id " + std::to_string(id) + " is a " + target->TypeName() + ", not a " + want);
    return false;
}

// Takes the first method in the list whose name and parameters fit, so list order decides between
// overloads. With a stored argument of 5, a one-int method gets 5 on each call and the event's own
// values are dropped. Without one, a method with no parameters is called bare, and a method whose
// parameters match the event's gets the event's values.
template <class... Args>
bool BindListener(Component& target, const std::string& method, const Json* argument,
                  typename Event<Args...>::BoundCall& call, FieldReadContext& ctx) {
    const std::vector<MethodInfo>* methods = ctx.MethodsOf(target);
    if (!methods) {
        ctx.Problem("component type " + target.TypeName() + " is not registered");
        return false;
    }
    // Decayed types let an event argument of const std::string& match a std::string parameter.
    // Count and order must match as well.
    const std::vector<std::type_index> dynamic = {std::type_index(typeid(std::decay_t<Args>))...};
    for (const MethodInfo& m : *methods) {
        if (m.name != method)
            continue;
        auto f = m.call;
        if (argument && m.params.size() == 1) {
            std::any value;
            if (!JsonToAny(*argument, m.params[0], value))
                continue;
            // The method takes a pointer to a changeable value, so each call gets a fresh copy and
            // the stored argument stays the same for the next one.
            call = [f, value](Component& c, Args...) {
                std::any copy = value;
                f(c, &copy);
            };
            return true;
        }
        // A stored argument rules out the forms below, even if it could not be converted for this
        // overload.
        if (argument)
            continue;
        if (m.params.empty()) {
            call = [f](Component& c, Args...) { f(c, nullptr); };
            return true;
        }
        // With no event arguments the array below would have no elements, which does not compile.
        if constexpr (sizeof...(Args) > 0) {
            if (m.params == dynamic) {
                call = [f](Component& c, Args... a) {
                    std::any values[] = {std::any(std::decay_t<Args>(a))...};
                    f(c, values);
                };
                return true;
            }
        }
    }
    ctx.Problem(target.TypeName() + " has no method '" + method + "' that fits this event");
    return false;
}

// Replaces the listeners only if every entry is good, yet goes on after a bad one so that all
// entries get their problems reported. An empty list clears the listeners.
template <class... Args>
bool ReadEvent(const Json& j, Event<Args...>& out, FieldReadContext& ctx) {
    using E = Event<Args...>;
    if (!j.is_array())
        return WrongType(j, "a list of listeners", ctx);
    std::vector<typename E::Persistent> list;
    bool ok = true;
    for (std::size_t i = 0; i < j.size(); ++i) {
        std::size_t mark = ctx.PushIndex(i);
        const Json& e = j[i];
        auto method = e.is_object() ? e.find("method") : e.end();
        auto target = e.is_object() ? e.find("target") : e.end();
        if (!e.is_object() || method == e.end() || !method->is_string() || target == e.end()) {
            ctx.Problem("a listener needs \"target\" and \"method\"");
            ok = false;
        } else {
            Ref<Component> component;
            std::size_t inner = ctx.PushField("target");
            bool found = false;
            // A scene object is handled here because ReadRef would choose a component without
            // regard to the method name.
            Object* node =
                target->is_number_integer() ? ctx.ResolveId(target->get<std::int64_t>()) : nullptr;
            if (auto* object = dynamic_cast<SceneObject*>(node)) {
                // A node target means its first component that declares the method.
                for (const auto& c : object->Components()) {
                    const std::vector<MethodInfo>* methods = ctx.MethodsOf(*c);
                    if (!methods)
                        continue;
                    // Only names are compared. BindListener checks the parameters afterwards, and
                    // no later component is tried if they do not fit.
                    for (const MethodInfo& m : *methods)
                        found = found || m.name == method->get<std::string>();
                    if (found) {
                        component = Ref<Component>(c.get());
                        break;
                    }
                }
                if (!found)
                    ctx.Problem("object '" + object->Name() + "' has no component with a method '" +
                                method->get<std::string>() + "'");
            } else {
                // An unknown id also lands here, and ReadRef reports it. A null target counts as
                // found but leaves the component empty, which is caught below.
                found = ReadRef(*target, component, ctx);
            }
            // Popped before binding, so that a method or argument problem is placed at the
            // listener and not at its target.
            ctx.PopTo(inner);
            auto arg = e.find("argument");
            typename E::Persistent p;
            p.method = method->get<std::string>();
            if (!found) {
                ok = false;
            } else if (!component) {
                ctx.Problem("listener target is none");
                ok = false;
            } else if (BindListener<Args...>(*component, p.method, arg == e.end() ? nullptr : &*arg,
                                             p.call, ctx)) {
                p.target = component;
                list.push_back(std::move(p));
            } else {
                ok = false;
            }
        }
        ctx.PopTo(mark);
    }
    if (ok)
        out.SetPersistentListeners(std::move(list));
    return ok;
}

/// True for fields the record serialiser leaves alone (references, events and lists of them).
template <class T>
constexpr bool SkippedInRecords() {
    // Lists are unwrapped until the element is no list: a vector of vectors of references is
    // skipped, a vector of ints is not.
    if constexpr (kIsVector<T>)
        return SkippedInRecords<typename T::value_type>();
    else
        return kIsRef<T> || kIsEvent<T>;
}

}  // namespace detail

}  // namespace engine
