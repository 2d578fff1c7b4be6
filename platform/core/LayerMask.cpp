/*
 * Translates between layer names and bit positions through one table of 32 names shared by the
 * whole process. Changes made by SetLayerName show in later lookups, but masks already computed
 * keep their bits.
 */
#include "platform/core/LayerMask.h"

#include <array>

#include "platform/core/Debug.h"

namespace engine {

namespace {

using Table = std::array<std::string, 32>;

Table DefaultTable() {
    Table t;
    t[0] = "Default";
    t[1] = "TransparentFX";
    t[2] = "Ignore Raycast";
    t[4] = "Water";
    t[5] = "UI";
    t[6] = "Ground";
    t[7] = "InteractiveObject";
    return t;
}

Table& LayerTable() {
    static Table table = DefaultTable();
    return table;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // unnamed slot, index 3 in the default table.
    if (name.empty())
        return -1;
    const Table& t = LayerTable();
    for (int i = 0; i < 32; ++i)
        if (t[i] == name)
            return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32)
        return {};
    return LayerTable()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Debug::LogWarning("LayerMask.GetMask: unknown layer \"" + std::string(name) + "\"");
            continue;
        }
        // Layer i contributes bit i: "Water" (4) and "UI" (5) give 16 | 32 = 48.
        mask |= 1 << layer;
    }
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= 32) {
        Debug::LogWarning("LayerMask.SetLayerName: layer index " + std::to_string(layer) +
                          " is outside 0..31");
        return;
    }
    LayerTable()[layer] = std::move(name);
}

void LayerMask::ResetLayerNames() {
    LayerTable() = DefaultTable();
}

}  // namespace engine
