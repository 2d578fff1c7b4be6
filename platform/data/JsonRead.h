#pragma once
// Field readers over declared fields (VisitFields), used by the JSON serialiser and by scene and
// prefab loading.
//
// Reading ("populate") rules: a key present replaces the field of that name; a nested record is
// merged key by key; a list present is replaced whole (and kept whole when any element is bad);
// an absent key keeps the field; a value of the wrong type is reported through the context and
// the field keeps its value. Unknown keys are ignored (scene files warn about them).

#include "platform/data/detail/JsonReadDetail.h"
#include "platform/data/detail/LayerRead.h"

namespace engine {

/// Reads one value; on a problem reports it and leaves out unchanged (returns false).
template <class T>
bool ReadValue(const Json& j, T& out, FieldReadContext& ctx) {
    static_assert(IsSupportedField<T>(), "unsupported declared field type");
    if constexpr (std::is_same_v<T, LayerMask>) {
        return detail::ReadLayerMask(j, out, ctx);  // bits, or layer names
    } else if constexpr (std::is_same_v<T, bool>) {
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

/// Visitor that populates a record's declared fields from a JSON object; entries with a hook
/// (FieldTraits.h) load through it.
template <class R>
class FieldReader {
  public:
    /// Reads from object into record through the context.
    FieldReader(const Json& object, R& record, FieldReadContext& ctx)
        : object_(object), record_(record), ctx_(ctx) {}

    /// Reads a field when its key is present; a bad value is a problem and the field stays.
    template <class F>
    void operator()(std::string_view name, F& field) {
        const Json* value = Find<F>(name);
        if (!value)
            return;
        std::size_t mark = ctx_.PushField(name);
        ReadValue(*value, field, ctx_);
        ctx_.PopTo(mark);
    }

    /// Reads a field through its setter or validation.
    template <class F, class H>
    void operator()(std::string_view name, F& field, H&& hook) {
        static_assert(!kIsEvent<F>, "events take no field hook");
        static_assert(kIsFieldSetter<H> || kIsFieldValidation<H, F>,
                      "a field hook is a setter taking the field's type or a validation "
                      "std::string(const F&)");
        const Json* json = Find<F>(name);
        if (!json)
            return;
        std::size_t mark = ctx_.PushField(name);
        F value = field;  // records and maths values merge into the current value
        if (ReadValue(*json, value, ctx_)) {
            if constexpr (kIsFieldSetter<H>) {
                using Traits = FieldSetterTraits<std::remove_cvref_t<H>>;
                static_assert(std::is_same_v<typename Traits::Value, F>,
                              "a field setter takes the field's type");
                static_assert(std::is_base_of_v<typename Traits::Class, R>,
                              "a field setter belongs to the record's class");
                (static_cast<typename Traits::Class&>(record_).*hook)(std::move(value));
            } else {
                std::string why = hook(static_cast<const F&>(value));
                if (why.empty())
                    field = std::move(value);
                else
                    ctx_.Problem(why);
            }
        }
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
    // The JSON value of a declared field, or null when absent or not read in this mode.
    template <class F>
    const Json* Find(std::string_view name) {
        if (ctx_.Mode() == FieldMode::Scene)
            seen_.push_back(name);
        if constexpr (detail::SkippedInRecords<F>()) {
            if (ctx_.Mode() == FieldMode::Record)
                return nullptr;
        }
        auto it = object_.find(name);
        return it == object_.end() ? nullptr : &*it;
    }

    const Json& object_;
    R& record_;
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
    FieldReader<T> reader(j, record, ctx);
    record.VisitFields(reader);
    if (ctx.Mode() == FieldMode::Scene)
        reader.WarnUnknownKeys();
    // Records that keep derived state (a lookup table built from stored lists) rebuild it here.
    if constexpr (requires { record.OnAfterDeserialize(); })
        record.OnAfterDeserialize();
}

}  // namespace engine
