#pragma once
// Field writers over declared fields (VisitFields): a record's fields as a JSON object, in
// declaration order.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/ComponentType.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Asset.h"
#include "platform/data/Event.h"
#include "platform/data/FieldContext.h"
#include "platform/data/FieldTraits.h"

namespace engine {

/// Writes one field value as JSON.
template <class T>
Json WriteValue(T& value, FieldWriteContext& ctx);
/// Writes a record's declared fields as a JSON object.
template <class T>
Json WriteRecord(T& record, FieldWriteContext& ctx);

/// Visitor that writes a record's declared fields into a JSON object, in declaration order.
class FieldWriter {
  public:
    /// Writes into object through the context.
    FieldWriter(Json& object, FieldWriteContext& ctx) : object_(object), ctx_(ctx) {}
    /// Writes a field declared with a setter or check like a plain one.
    template <class F, class H>
    void operator()(std::string_view name, F& field, H&&) {
        (*this)(name, field);
    }
    /// Writes a field; events are left out of plain records.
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
