/*
 * Draws numbers from the current engine's generator, so reseeding it restarts the sequence for
 * every caller.
 */
#include "platform/core/Random.h"

#include <cmath>

#include "platform/core/Engine.h"

namespace engine {

std::mt19937& Random::Generator() {
    return Engine::Current().Rng();
}

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // The distribution includes both ends, hence the -1: Range(0, 3) yields 0, 1 or 2. The check
    // above also keeps the subtraction from overflowing.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive)
        std::swap(minInclusive, maxInclusive);
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
    // 24 random bits give every float in [0, 1] a fair chance, both ends included.
    std::uint32_t bits = Generator()() >> 8;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

Vector2 Random::InsideUnitCircle() {
    float angle = Value() * 6.28318530718f;
    // The square root spreads points evenly over the area; a plain radius would crowd the centre.
    // A value of 0.25 gives radius 0.5, which encloses a quarter of the disc.
    float radius = std::sqrt(Value());
    return Vector2(std::cos(angle) * radius, std::sin(angle) * radius);
}

int Random::PickIndex(std::size_t size) {
    if (size == 0)
        return -1;
    return Range(0, static_cast<int>(size));
}

}  // namespace engine
