#pragma once
// RefRemap: the table Instantiate builds from each original object of the copied tree to its copy,
// so references inside the copy can be re-pointed at the copy. References to objects outside the
// copied tree keep pointing at the original. Filled with Add, then Seal (sorts it) before lookups.

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace engine {

/// Original object's life token -> its copy.
class RefRemap {
  public:
    /// Notes that original (by its token) was copied as copy.
    void Add(const LifeToken* original, Object* copy) { entries_.emplace_back(original, copy); }
    /// Prepares for lookups; call once after the last Add.
    void Seal() { std::sort(entries_.begin(), entries_.end()); }
    /// The copy of the object with this token, or null.
    Object* Find(const LifeToken* original) const {
        auto it = std::lower_bound(entries_.begin(), entries_.end(),
                                   std::pair<const LifeToken*, Object*>(original, nullptr),
                                   [](const auto& a, const auto& b) { return a.first < b.first; });
        return it != entries_.end() && it->first == original ? it->second : nullptr;
    }
    /// Reserves room for n entries.
    void Reserve(std::size_t n) { entries_.reserve(n); }

  private:
    std::vector<std::pair<const LifeToken*, Object*>> entries_;
};

/// The copy of ref's target when the target was copied, else ref itself.
template <class T>
Ref<T> RemapRef(const Ref<T>& ref, const RefRemap& remap) {
    if (!ref.Token())
        return ref;
    Object* copy = remap.Find(ref.Token().get());
    if (!copy)
        return ref;
    if constexpr (std::is_same_v<T, Object>)
        return Ref<T>(copy);
    else
        return Ref<T>(dynamic_cast<T*>(copy));
}

}  // namespace engine
