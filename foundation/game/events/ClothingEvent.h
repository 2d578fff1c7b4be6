#pragma once
// ClothingEvent: a marker component without behaviour; ClothingEventRS: a hook from a clothing
// name to its asset reference, which no part of the game sets or calls yet.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/framework/AssetReference.h"
#include "platform/core/Core.h"

/// A marker component.
class ClothingEvent : public engine::Component {
  public:
    template <class V>
    void VisitFields(V&) {}
};

/// The clothing asset-reference hook (static). Adding and removing swap the whole function list
/// atomically, so a change from another thread never tears it.
class ClothingEventRS {
  public:
    /// A function from a clothing name to its asset reference.
    using Function = std::function<std::optional<Tessik::AssetReference>(const std::string&)>;

    /// Adds fn; returns the id that removes it.
    static std::uint64_t AddGetAssetReference(Function fn);
    /// Removes the function added with id; an unknown id does nothing.
    static void RemoveGetAssetReference(std::uint64_t id);
    /// The result of the last added function, or nullopt when none is set.
    static std::optional<Tessik::AssetReference> GetAssetReference(const std::string& clothingName);

  private:
    struct Entry {
        std::uint64_t id;
        Function fn;
    };
    using List = std::vector<Entry>;
    static std::atomic<std::shared_ptr<const List>> getAssetReference;
    static std::atomic<std::uint64_t> nextId;
};
