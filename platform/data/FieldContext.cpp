/*
 * Supplies the default behaviour of the read and write contexts, plus the JSON helpers shared with
 * them. The base read context logs problems and resolves nothing: ids, assets, enum names and
 * method tables all come back as not found unless a derived context overrides them. Nested reads
 * share one path string, which grows on each push and must be cut back with PopTo in reverse
 * order.
 */
#include "platform/data/FieldContext.h"

#include <charconv>

#include "platform/core/Debug.h"
#include "platform/core/Object.h"
#include "platform/core/detail/TypeNames.h"

namespace engine {

// Only logs and counts; keeping the field's old value is up to the caller.
void FieldReadContext::Problem(const std::string& message) {
    ++problems_;
    Debug::LogWarning("FromJsonOverwrite: field '" + path_ + "': " + message + "; value ignored");
}

void FieldReadContext::Warning(const std::string& message) {
    Debug::LogWarning("field '" + path_ + "': " + message);
}

Object* FieldReadContext::ResolveId(std::int64_t) {
    return nullptr;
}

Object* FieldReadContext::LoadAsset(std::type_index, const std::string&, std::string& error) {
    error = "assets cannot be named here";
    return nullptr;
}

bool FieldReadContext::EnumValue(std::type_index, const std::string&, std::int64_t&) {
    return false;
}

const std::vector<MethodInfo>* FieldReadContext::MethodsOf(Component&) {
    return nullptr;
}

std::size_t FieldReadContext::PushField(std::string_view name) {
    // Taken before the dot is added, so PopTo removes both: "items[2]" (length 8) becomes
    // "items[2].count", and PopTo(8) restores it.
    std::size_t mark = path_.size();
    if (!path_.empty())
        path_ += '.';
    path_ += name;
    return mark;
}

std::size_t FieldReadContext::PushIndex(std::size_t index) {
    std::size_t mark = path_.size();
    path_ += '[';
    path_ += std::to_string(index);
    path_ += ']';
    return mark;
}

Json FieldWriteContext::WriteRef(const Object* target) {
    Json out = Json::object();
    out["instanceID"] = target ? target->GetInstanceID() : 0;
    return out;
}

std::string JsonKindName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "bool";
        case Json::value_t::string:
            return "string";
        case Json::value_t::array:
            return "list";
        case Json::value_t::object:
            return "object";
        case Json::value_t::number_float:
            return "number " + value.dump();
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "number " + value.dump();
        default:
            return "unsupported value";
    }
}

bool JsonToAny(const Json& value, std::type_index type, std::any& out) {
    if (type == typeid(bool) && value.is_boolean()) {
        out = value.get<bool>();
    } else if (type == typeid(int) && value.is_number_integer()) {
        out = value.get<int>();
    } else if (type == typeid(float) && value.is_number()) {
        // Integers are accepted here too, so 2 reads as 2.0f, whereas the int branch refuses 2.0.
        out = value.get<float>();
    } else if (type == typeid(double) && value.is_number()) {
        out = value.get<double>();
    } else if (type == typeid(std::string) && value.is_string()) {
        out = value.get<std::string>();
    } else {
        // No conversion matched, so out is left untouched.
        return false;
    }
    return true;
}

std::string ReadableTypeIndexName(std::type_index type) {
    return detail::ReadableMangledName(type.name());
}

double FloatForJson(float value) {
    char buffer[64];
    auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // Parsing the shortest text as a double turns 0.1f into 0.1; a plain widening would give
    // 0.10000000149011612.
    double result = value;
    std::from_chars(buffer, written.ptr, result);
    return result;
}

}  // namespace engine
