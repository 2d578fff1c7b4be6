#pragma once
// Object: anything with identity and a life (scene objects, components, assets).
//
// Every object owns a small shared "life token". Handles (Ref<T>) keep the token, never the
// object, so a handle outlives its target safely and reads as none once the target's destroy
// has taken effect.

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

namespace engine {

/// Process-wide unique id of an object; never reused while the process runs.
using ObjectId = std::uint64_t;

class Object;

/// Shared between an object and every handle to it; `target` is cleared when the object dies.
struct LifeToken {
    Object* target = nullptr;  ///< The live object, or null once destroyed.
    ObjectId id = 0;           ///< The object's id, kept after death for diagnostics.
};

/// Base of everything with identity and a life.
class Object {
  public:
    /// A live object with a fresh instance id and the given name.
    explicit Object(std::string name = "");
    /// Marks every handle to the object dead.
    virtual ~Object();
    /// Not copyable: identity is not shared.
    Object(const Object&) = delete;
    /// Not copyable.
    Object& operator=(const Object&) = delete;

    /// The object's name (scene objects show it in logs and lookups).
    const std::string& Name() const { return name_; }
    /// Renames the object.
    void SetName(std::string name) { name_ = std::move(name); }
    /// Unique id of this object.
    ObjectId GetInstanceID() const { return token_->id; }
    /// The token that handles share; valid for the object's whole life.
    const std::shared_ptr<LifeToken>& Token() const { return token_; }
    /// Readable name of the dynamic type ("Transform", "GameManager"), without namespaces.
    std::string TypeName() const;

  protected:
    /// Marks the object dead for every handle; called by the engine once its destroy took effect.
    void InvalidateHandles() { token_->target = nullptr; }
    friend class Engine;
    friend class Lifecycle;

  private:
    std::string name_;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
