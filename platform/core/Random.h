#pragma once
// The engine's seedable random source (one per engine; tests seed it for determinism).

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/core/math/Vector2.h"

namespace engine {

/// Random numbers from the current engine's generator.
class Random {
  public:
    /// Reseeds the generator.
    static void InitState(std::uint32_t seed);
    /// Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// Float in [0, 1].
    static float Value();
    /// A point inside the unit disc.
    static Vector2 InsideUnitCircle();
    /// Index of a random element of a list of this size; -1 when empty.
    static int PickIndex(std::size_t size);
    /// A random element; nullptr when the list is empty.
    template <class T>
    static const T* Pick(const std::vector<T>& items) {
        int i = PickIndex(items.size());
        return i < 0 ? nullptr : &items[static_cast<std::size_t>(i)];
    }
    /// The generator itself, for distributions not offered here.
    static std::mt19937& Generator();
};

}  // namespace engine
