#pragma once
// LayerMask: a set of layers as a bit mask (bit i = layer i), and the project's layer table that
// names the 32 layers a scene object can be on.
//
// The table is process-wide project settings, not per engine: the game names its layers once at
// boot, before loading scenes (scene files may give layers and masks by name). Defaults: 0
// "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI", 6 "Ground" (where items come
// to rest), 7 "InteractiveObject"; the rest are unnamed.

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// A bit mask of layers; converts to and from its int value so fields can hold either.
struct LayerMask {
    int value = 0;  ///< Bit i set means layer i is in the mask.

    /// The empty mask.
    constexpr LayerMask() = default;
    /// A mask from its bits.
    constexpr LayerMask(int bits) : value(bits) {}
    /// The bits.
    constexpr operator int() const { return value; }
    /// True when layer (0..31) is in the mask; false for other indexes.
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && ((static_cast<unsigned>(value) >> layer) & 1u) != 0;
    }

    /// Saved as its bits.
    template <class V>
    void VisitFields(V& v) {
        v("value", value);
    }

    /// Index of the named layer, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    /// Name of layer index (0..31); empty for an unnamed or out-of-range index.
    static std::string LayerToName(int layer);
    /// Mask of the named layers; unknown names are skipped with a warning.
    static int GetMask(std::initializer_list<std::string_view> names);
    /// Names a layer (0..31) in the project table; an out-of-range index is refused with a warning.
    static void SetLayerName(int layer, std::string name);
    /// Restores the default table (tests that rename layers call this).
    static void ResetLayerNames();
};

/// Every layer.
inline constexpr int kAllLayers = ~0;
/// What ray casts use by default: every layer except "Ignore Raycast" (2).
inline constexpr int kDefaultRaycastLayers = ~(1 << 2);

}  // namespace engine
