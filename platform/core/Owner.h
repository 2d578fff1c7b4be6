#pragma once
// Owner: the component or scene object a bound callback belongs to (a tween, a sequence, a tween
// delayed call, a code listener of an Event). The callback keeps the owner's life token, never the
// owner, and stops without a call once the owner's destroy has taken effect: nothing of a dead
// owner ever runs.
//
// An Owner is required wherever one is taken; build it from `*this`, `this`, a scene object or a
// Ref. A null pointer or a none handle gives an owner that is already dead: whatever is bound to it
// never runs, and the function taking it logs an error.

#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace engine {

/// True for the types that can own bound callbacks: components and scene objects.
template <class T>
concept OwnerObject = std::is_base_of_v<Component, T> || std::is_base_of_v<SceneObject, T>;

/// The object a bound callback belongs to (a component or a scene object).
class Owner {
  public:
    /// The owner is this object.
    template <OwnerObject T>
    Owner(const T& object) : token_(object.Token()) {}
    /// The owner is this object; null gives a dead owner.
    template <OwnerObject T>
    Owner(const T* object) : token_(object ? object->Token() : nullptr) {}
    /// The owner is the handle's target; a none handle gives a dead owner.
    template <OwnerObject T>
    Owner(const Ref<T>& object) : token_(object.Token()) {}

    /// True while the owner lives.
    bool Alive() const { return token_ && token_->target; }
    /// The live owner, or null.
    Object* Get() const { return token_ ? token_->target : nullptr; }
    /// The owner's life token (null when built from null).
    const std::shared_ptr<LifeToken>& Token() const { return token_; }

    /// True when alive; otherwise logs "<operation>: the owner is missing or destroyed" as an
    /// error and returns false.
    bool CheckAlive(const char* operation) const {
        if (Alive())
            return true;
        Debug::LogError(std::string(operation) + ": the owner is missing or destroyed");
        return false;
    }

  private:
    std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
