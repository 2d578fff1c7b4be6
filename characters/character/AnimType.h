#pragma once
// AnimType: which of the animation bar's two lists is shown.

#include <span>

#include "platform/core/Core.h"

/// The list the animation bar shows.
enum class AnimType : int { ActionAnim = 0, EmoAnim = 1 };

/// The names of AnimType, in value order.
inline constexpr engine::EnumName<AnimType> kAnimTypeNames[] = {
    {"ActionAnim", AnimType::ActionAnim}, {"EmoAnim", AnimType::EmoAnim}};
/// The name table of AnimType (found by the type registry, the JSON reader and log texts).
constexpr std::span<const engine::EnumName<AnimType>> EnumNames(AnimType) {
    return kAnimTypeNames;
}
