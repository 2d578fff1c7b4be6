#pragma once
// Compile-time classification of declared field types. A declared field is one of: bool, an
// integer, an enumeration, float or double, std::string, Vector2/3/4, Quaternion, Color, Rect,
// Ref<T>, engine::Event<...>, a plain record (a type with VisitFields), or a std::vector of these.
// Every field visitor of the data layer dispatches on these traits with `if constexpr`.
//
// A visitor entry is v("name", member_) or v("name", member_, hook). The hook is what loading goes
// through, so a value read from a file meets the checks a value set in code meets:
//   a setter      v("volume", volume_, &AudioSource::SetVolume): the read value is passed to it
//                 (it may clamp, refresh derived state); the setter takes the field's type.
//   a validation  v("direction", direction_, &CapsuleCollider::CheckDirection): a callable
//                 std::string(const F&) naming what is wrong, or returning "" when the value is
//                 fine; a refused value is a load problem and the field keeps its value.
// Visitors that do not load (writers, copies, probes) ignore the hook.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/math/Math.h"

namespace engine {

namespace detail {
/// Accepts any field; used only to detect VisitFields / VisitMethods.
struct AnyFieldProbe {
    /// Takes a plain field.
    template <class F>
    void operator()(std::string_view, F&) {}
    /// Takes a method.
    template <class F>
    void operator()(std::string_view, F) {}
    /// Takes a field with a setter or validation hook.
    template <class F, class H>
    void operator()(std::string_view, F&, H&&) {}
};
}  // namespace detail

/// A plain record or component that declares its saved fields.
template <class T>
concept HasVisitFields = requires(T& t, detail::AnyFieldProbe& v) {
    t.VisitFields(v);
};

/// A component that declares methods callable by name.
template <class T>
concept HasVisitMethods = requires(T& t, detail::AnyFieldProbe& v) {
    t.VisitMethods(v);
};

/// The class and value type of a member setter used as a field hook.
template <class H>
struct FieldSetterTraits : std::false_type {};
/// Matches a member setter taking one value.
template <class C, class R, class P>
struct FieldSetterTraits<R (C::*)(P)> : std::true_type {
    /// The class the setter belongs to.
    using Class = C;
    /// The value type the setter takes.
    using Value = std::remove_cvref_t<P>;
};
/// True for a member-function field hook (a setter).
template <class H>
inline constexpr bool kIsFieldSetter = FieldSetterTraits<std::remove_cvref_t<H>>::value;

/// True for a validation hook of field type F: callable as std::string(const F&).
template <class H, class F>
inline constexpr bool kIsFieldValidation =
    !kIsFieldSetter<H> && std::is_invocable_r_v<std::string, const H&, const F&>;

/// Tells whether a type is a Ref; Target names the referenced type.
template <class T>
struct IsRefType : std::false_type {};
template <class T>
struct IsRefType<Ref<T>> : std::true_type {
    /// The referenced type.
    using Target = T;
};
/// True for Ref<T>.
template <class T>
inline constexpr bool kIsRef = IsRefType<T>::value;

/// Tells whether a type is a std::vector.
template <class T>
struct IsVectorType : std::false_type {};
template <class T, class A>
struct IsVectorType<std::vector<T, A>> : std::true_type {};
/// True for std::vector<T>.
template <class T>
inline constexpr bool kIsVector = IsVectorType<T>::value;

/// Marker base of engine::Event<...> so visitors can detect events without knowing the arguments.
struct EventBase {};
/// True for engine::Event<...>.
template <class T>
inline constexpr bool kIsEvent = std::is_base_of_v<EventBase, T>;

/// True for integer fields (bool excluded).
template <class T>
inline constexpr bool kIsInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

/// True for the math value types written as objects with one key per component.
template <class T>
inline constexpr bool kIsMathValue =
    std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> ||
    std::is_same_v<T, Quaternion> || std::is_same_v<T, Color> || std::is_same_v<T, Rect>;

/// Calls fn(key, float&) for each component of a math value, in the written order.
template <class T, class F>
void ForEachMathComponent(T& value, F&& fn) {
    using U = std::remove_const_t<T>;
    if constexpr (std::is_same_v<U, Vector2>) {
        fn("x", value.x), fn("y", value.y);
    } else if constexpr (std::is_same_v<U, Vector3>) {
        fn("x", value.x), fn("y", value.y), fn("z", value.z);
    } else if constexpr (std::is_same_v<U, Vector4> || std::is_same_v<U, Quaternion>) {
        fn("x", value.x), fn("y", value.y), fn("z", value.z), fn("w", value.w);
    } else if constexpr (std::is_same_v<U, Color>) {
        fn("r", value.r), fn("g", value.g), fn("b", value.b), fn("a", value.a);
    } else if constexpr (std::is_same_v<U, Rect>) {
        fn("x", value.x), fn("y", value.y), fn("width", value.width), fn("height", value.height);
    }
}

/// Readable name of a field type for error texts ("int", "string", "Vector3", "list").
template <class T>
constexpr const char* FieldKindName() {
    if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_enum_v<T>)
        return "enum";
    else if constexpr (kIsInteger<T>)
        return "int";
    else if constexpr (std::is_floating_point_v<T>)
        return "number";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else if constexpr (std::is_same_v<T, Vector2>)
        return "Vector2";
    else if constexpr (std::is_same_v<T, Vector3>)
        return "Vector3";
    else if constexpr (std::is_same_v<T, Vector4>)
        return "Vector4";
    else if constexpr (std::is_same_v<T, Quaternion>)
        return "Quaternion";
    else if constexpr (std::is_same_v<T, Color>)
        return "Color";
    else if constexpr (std::is_same_v<T, Rect>)
        return "Rect";
    else if constexpr (kIsRef<T>)
        return "reference";
    else if constexpr (kIsVector<T>)
        return "list";
    else if constexpr (kIsEvent<T>)
        return "event";
    else if constexpr (HasVisitFields<T>)
        return "record";
    else
        return "unsupported";
}

/// True when T can be a declared field.
template <class T>
constexpr bool IsSupportedField() {
    if constexpr (kIsVector<T>)
        return IsSupportedField<typename T::value_type>();
    else
        return std::is_same_v<T, bool> || std::is_enum_v<T> || kIsInteger<T> ||
               std::is_floating_point_v<T> || std::is_same_v<T, std::string> || kIsMathValue<T> ||
               kIsRef<T> || kIsEvent<T> || HasVisitFields<T>;
}

}  // namespace engine
