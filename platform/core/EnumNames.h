#pragma once
// One name table per enumeration. The table sits beside the enumeration and is found by argument
// lookup, so the type registry, the JSON reader, the name functions and log texts all read the
// same names:
//     enum class BodySize : int { Big = 0, Small = 1 };
//     inline constexpr engine::EnumName<BodySize> kBodySizeNames[] = {{"Big", BodySize::Big},
//                                                                     {"Small", BodySize::Small}};
//     constexpr std::span<const engine::EnumName<BodySize>> EnumNames(BodySize) {
//         return kBodySizeNames;
//     }
// A long table may live in a .cpp file behind a declared EnumNames function. Stored values stay
// numbers; names are for reading designer data, lookups and texts.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// One named value of enumeration E.
template <class E>
struct EnumName {
    std::string_view name;  ///< The value's name as data and texts spell it.
    E value;                ///< The value.
};

/// True for an enumeration that has a name table (an EnumNames(E) function beside it).
template <class E>
concept HasEnumNames = std::is_enum_v<E> && requires(E e) {
    { EnumNames(e) } -> std::convertible_to<std::span<const EnumName<E>>>;
};

/// The name table of E.
template <HasEnumNames E>
std::span<const EnumName<E>> EnumNameTable() {
    return EnumNames(E{});
}

/// The name of a value, or nullopt when the table has none for it.
template <HasEnumNames E>
std::optional<std::string_view> EnumNameOf(E value) {
    for (const EnumName<E>& entry : EnumNameTable<E>())
        if (entry.value == value)
            return entry.name;
    return std::nullopt;
}

/// The value with this name, or nullopt when the table has no such name.
template <HasEnumNames E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const EnumName<E>& entry : EnumNameTable<E>())
        if (entry.name == name)
            return entry.value;
    return std::nullopt;
}

/// The value's name for texts; the number as text for a value without a name.
template <HasEnumNames E>
std::string EnumText(E value) {
    if (auto name = EnumNameOf(value))
        return std::string(*name);
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

}  // namespace engine
