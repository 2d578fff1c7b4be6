#pragma once
// Identity of a method for delayed calls: the component's dynamic type plus the bytes of the
// member-function pointer, so CallLater(&T::M), IsCallPending(&T::M) and CancelCalls(&T::M) meet.

#include <array>
#include <cstring>
#include <typeindex>

namespace engine {

/// Names one method of one component type.
struct CallKey {
    std::type_index type = typeid(void);    ///< The component type the method belongs to.
    std::array<unsigned char, 16> bytes{};  ///< The method pointer's bytes, zero-padded.

    /// Same type and same method.
    bool operator==(const CallKey& other) const {
        return type == other.type && bytes == other.bytes;
    }

    /// The key of a method of T.
    template <class T>
    static CallKey Of(void (T::*method)()) {
        static_assert(sizeof(method) <= 16, "member pointer larger than expected");
        CallKey key;
        key.type = typeid(T);
        std::memcpy(key.bytes.data(), &method, sizeof(method));
        return key;
    }
};

}  // namespace engine
