#pragma once
// Field readers and writers over declared fields (VisitFields), used by the JSON serialiser and
// by scene and prefab loading.
//
// Reading ("populate") rules: a key present replaces the field of that name; a nested record is
// merged key by key; a list present is replaced whole (and kept whole when any element is bad);
// an absent key keeps the field; a value of the wrong type is reported through the context and
// the field keeps its value. Unknown keys are ignored (scene files warn about them).
//
// Sections: ReadValue (one value), FieldReader (a record's fields), WriteValue, FieldWriter.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/ComponentType.h"
#include "core/SceneObject.h"
#include "data/Asset.h"
#include "data/Event.h"
#include "data/FieldContext.h"
#include "data/FieldTraits.h"

namespace engine {

template <class T>
bool ReadValue(const Json& j, T& out, FieldReadContext& ctx);
template <class T>
void ReadRecord(const Json& j, T& record, FieldReadContext& ctx);

namespace detail {

inline bool WrongType(const Json& j, const char* expected, FieldReadContext& ctx) {
    ctx.Problem(std::string("expected ") + expected + ", found " + JsonKindName(j));
    return false;
}

template <class T>
bool ReadInteger(const Json& j, T& out, FieldReadContext& ctx) {
    long double v = 0;
    if (j.is_number_integer()) {
        v = static_cast<long double>(j.get<std::int64_t>());
        if (j.is_number_unsigned())
            v = static_cast<long double>(j.get<std::uint64_t>());
    } else if (j.is_number_float()) {
        double d = j.get<double>();
        if (!std::isfinite(d) || std::floor(d) != d)
            return WrongType(j, "int", ctx);
        v = d;
    } else {
        return WrongType(j, "int", ctx);
    }
    if (v < static_cast<long double>(std::numeric_limits<T>::min()) ||
        v > static_cast<long double>(std::numeric_limits<T>::max())) {
        ctx.Problem("value " + j.dump() + " is out of range");
        return false;
    }
    out = static_cast<T>(v);
    return true;
}

template <class E>
bool ReadEnum(const Json& j, E& out, FieldReadContext& ctx) {
    using U = std::underlying_type_t<E>;
    if (j.is_string() && ctx.Mode() == FieldMode::Scene) {
        std::int64_t value = 0;
        if (!ctx.EnumValue(typeid(E), j.get<std::string>(), value)) {
            ctx.Problem("unknown name '" + j.get<std::string>() + "' for enum " +
                        ReadableTypeName(typeid(E)));
            return false;
        }
        out = static_cast<E>(static_cast<U>(value));
        return true;
    }
    U raw{};
    if (!j.is_number())
        return WrongType(j, "enum number", ctx);
    if (!ReadInteger(j, raw, ctx))
        return false;
    out = static_cast<E>(raw);
    return true;
}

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
            if (T* c = object->GetComponent<T>()) {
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

template <class... Args>
bool BindListener(Component& target, const std::string& method, const Json* argument,
                  typename Event<Args...>::BoundCall& call, FieldReadContext& ctx) {
    const std::vector<MethodInfo>* methods = ctx.MethodsOf(target);
    if (!methods) {
        ctx.Problem("component type " + target.TypeName() + " is not registered");
        return false;
    }
    const std::vector<std::type_index> dynamic = {std::type_index(typeid(std::decay_t<Args>))...};
    for (const MethodInfo& m : *methods) {
        if (m.name != method)
            continue;
        auto f = m.call;
        if (argument && m.params.size() == 1) {
            std::any value;
            if (!JsonToAny(*argument, m.params[0], value))
                continue;
            call = [f, value](Component& c, Args...) {
                std::any copy = value;
                f(c, &copy);
            };
            return true;
        }
        if (argument)
            continue;
        if (m.params.empty()) {
            call = [f](Component& c, Args...) { f(c, nullptr); };
            return true;
        }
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
            Object* node =
                target->is_number_integer() ? ctx.ResolveId(target->get<std::int64_t>()) : nullptr;
            if (auto* object = dynamic_cast<SceneObject*>(node)) {
                // A node target means its first component that declares the method.
                for (const auto& c : object->Components()) {
                    const std::vector<MethodInfo>* methods = ctx.MethodsOf(*c);
                    if (!methods)
                        continue;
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
                found = ReadRef(*target, component, ctx);
            }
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
    if constexpr (kIsVector<T>)
        return SkippedInRecords<typename T::value_type>();
    else
        return kIsRef<T> || kIsEvent<T>;
}

}  // namespace detail

/// Reads one value; on a problem reports it and leaves out unchanged (returns false).
template <class T>
bool ReadValue(const Json& j, T& out, FieldReadContext& ctx) {
    static_assert(IsSupportedField<T>(), "unsupported declared field type");
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean())
            return detail::WrongType(j, "bool", ctx);
        out = j.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        return detail::ReadEnum(j, out, ctx);
    } else if constexpr (kIsInteger<T>) {
        return detail::ReadInteger(j, out, ctx);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number())
            return detail::WrongType(j, "number", ctx);
        out = static_cast<T>(j.get<double>());
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string())
            return detail::WrongType(j, "string", ctx);
        out = j.get<std::string>();
        return true;
    } else if constexpr (kIsMathValue<T>) {
        return detail::ReadMath(j, out, ctx);
    } else if constexpr (kIsRef<T>) {
        return detail::ReadRef(j, out, ctx);
    } else if constexpr (kIsEvent<T>) {
        return detail::ReadEvent(j, out, ctx);
    } else if constexpr (kIsVector<T>) {
        if (!j.is_array())
            return detail::WrongType(j, "list", ctx);
        using V = typename T::value_type;
        T list;
        list.reserve(j.size());
        int before = ctx.Problems();
        for (std::size_t i = 0; i < j.size(); ++i) {
            std::size_t mark = ctx.PushIndex(i);
            V item{};
            if constexpr (HasVisitFields<V>) {
                ReadRecord(j[i], item, ctx);
            } else {
                ReadValue(j[i], item, ctx);
            }
            list.push_back(std::move(item));
            ctx.PopTo(mark);
        }
        if (ctx.Problems() != before)
            return false;
        out = std::move(list);
        return true;
    } else {
        if (!j.is_object())
            return detail::WrongType(j, "object", ctx);
        ReadRecord(j, out, ctx);
        return true;
    }
}

/// Visitor that populates a record's declared fields from a JSON object.
class FieldReader {
  public:
    FieldReader(const Json& object, FieldReadContext& ctx) : object_(object), ctx_(ctx) {}

    template <class F>
    void operator()(std::string_view name, F& field) {
        if (ctx_.Mode() == FieldMode::Scene)
            seen_.push_back(name);
        if constexpr (detail::SkippedInRecords<F>()) {
            if (ctx_.Mode() == FieldMode::Record)
                return;
        }
        auto it = object_.find(name);
        if (it == object_.end())
            return;
        std::size_t mark = ctx_.PushField(name);
        ReadValue(*it, field, ctx_);
        ctx_.PopTo(mark);
    }

    /// Scene mode: warns about keys that match no declared field.
    void WarnUnknownKeys() {
        for (auto it = object_.begin(); it != object_.end(); ++it) {
            bool known = false;
            for (std::string_view s : seen_)
                known = known || s == it.key();
            if (!known) {
                std::size_t mark = ctx_.PushField(it.key());
                ctx_.Warning("unknown field");
                ctx_.PopTo(mark);
            }
        }
    }

  private:
    const Json& object_;
    FieldReadContext& ctx_;
    std::vector<std::string_view> seen_;
};

/// Populates a record (or component) from a JSON object by the rules above.
template <class T>
void ReadRecord(const Json& j, T& record, FieldReadContext& ctx) {
    if (!j.is_object()) {
        detail::WrongType(j, "object", ctx);
        return;
    }
    FieldReader reader(j, ctx);
    record.VisitFields(reader);
    if (ctx.Mode() == FieldMode::Scene)
        reader.WarnUnknownKeys();
    // Records that keep derived state (a lookup table built from stored lists) rebuild it here.
    if constexpr (requires { record.OnAfterDeserialize(); })
        record.OnAfterDeserialize();
}

template <class T>
Json WriteValue(T& value, FieldWriteContext& ctx);
template <class T>
Json WriteRecord(T& record, FieldWriteContext& ctx);

/// Visitor that writes a record's declared fields into a JSON object, in declaration order.
class FieldWriter {
  public:
    FieldWriter(Json& object, FieldWriteContext& ctx) : object_(object), ctx_(ctx) {}
    template <class F>
    void operator()(std::string_view name, F& field) {
        if constexpr (kIsEvent<F>) {
            if (ctx_.Mode() == FieldMode::Record)
                return;
        }
        object_[std::string(name)] = WriteValue(field, ctx_);
    }

  private:
    Json& object_;
    FieldWriteContext& ctx_;
};

/// The JSON of one value.
template <class T>
Json WriteValue(T& value, FieldWriteContext& ctx) {
    static_assert(IsSupportedField<T>(), "unsupported declared field type");
    if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (kIsInteger<T>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return Json(FloatForJson(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return Json(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (kIsMathValue<T>) {
        Json out = Json::object();
        ForEachMathComponent(value, [&](const char* key, float& f) { out[key] = FloatForJson(f); });
        return out;
    } else if constexpr (kIsRef<T>) {
        return ctx.WriteRef(value.Get());
    } else if constexpr (kIsEvent<T>) {
        Json out = Json::array();
        for (auto& p : value.PersistentListeners())
            out.push_back(Json{{"target", ctx.WriteRef(p.target.Get())}, {"method", p.method}});
        return out;
    } else if constexpr (kIsVector<T>) {
        Json out = Json::array();
        if constexpr (std::is_same_v<typename T::value_type, bool>) {
            for (bool item : value)
                out.push_back(Json(item));
        } else {
            for (auto& item : value)
                out.push_back(WriteValue(item, ctx));
        }
        return out;
    } else {
        return WriteRecord(value, ctx);
    }
}

/// The JSON object of a record's declared fields.
template <class T>
Json WriteRecord(T& record, FieldWriteContext& ctx) {
    // Records that keep derived state bring their stored lists up to date first.
    if constexpr (requires { record.OnBeforeSerialize(); })
        record.OnBeforeSerialize();
    Json out = Json::object();
    FieldWriter writer(out, ctx);
    record.VisitFields(writer);
    return out;
}

}  // namespace engine
