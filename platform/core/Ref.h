#pragma once
// Ref<T>: the only way game code keeps a reference to an object across frames.
//
// A weak, checked handle. `if (ref)` is false once the target's destroy has taken effect, and
// `ref->` on a none handle throws NullReference (the engine catches it at its callback boundary
// and logs it). Two handles are equal when they name the same object, alive or dead, so a Ref
// keeps working as a map key after its target died; `ref == nullptr` tests for none.

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/core/Object.h"

namespace engine {

/// Thrown when a none handle is used; caught and logged at the engine's callback boundaries.
class NullReference : public std::runtime_error {
  public:
    /// An error naming what was used.
    explicit NullReference(const std::string& what) : std::runtime_error(what) {}
};

/// A weak, checked handle to an object; false once the target's destroy took effect.
template <class T>
class Ref {
  public:
    /// A none handle.
    Ref() = default;
    /// A none handle (lets `Ref<T> r = nullptr;` and `r = nullptr;` read naturally).
    Ref(std::nullptr_t) {}
    /// A handle to a live object (null gives a none handle).
    Ref(T* object) : token_(object ? object->Token() : nullptr) {}
    /// Converts from a handle of a derived type.
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : token_(other.Token()) {}

    /// The live target or null; never keep the pointer across frames.
    T* Get() const {
        if (!token_ || !token_->target)
            return nullptr;
        return static_cast<T*>(token_->target);
    }
    /// True while the target lives.
    explicit operator bool() const { return Get() != nullptr; }
    /// The target; throws NullReference when none.
    T* operator->() const { return Checked(); }
    /// The target; throws NullReference when none.
    T& operator*() const { return *Checked(); }

    /// Identity comparison: the same object, alive or not (use `== nullptr` to test for none).
    bool operator==(const Ref& other) const { return token_ == other.token_; }
    /// True when the handle is none.
    bool operator==(std::nullptr_t) const { return !*this; }
    /// Ordering by identity, so handles can key ordered maps.
    bool operator<(const Ref& other) const { return token_.get() < other.token_.get(); }

    /// The shared life token (identity); null for a default handle.
    const std::shared_ptr<LifeToken>& Token() const { return token_; }

    /// A handle to the same object as type U when it is one (dynamic check), else none.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(static_cast<Object*>(Get())));
    }

  private:
    T* Checked() const {
        T* target = Get();
        if (!target) {
            throw NullReference(token_ ? "The object has been destroyed but it is still used"
                                       : "Object reference not set to an instance of an object");
        }
        return target;
    }
    std::shared_ptr<LifeToken> token_;
};

}  // namespace engine

/// Hashes handles by the object they name, alive or dead.
template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const {
        return std::hash<const void*>()(ref.Token().get());
    }
};
