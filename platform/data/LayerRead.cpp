/*
 * Turns JSON into a layer index or a layer mask, accepting names as well as numbers. Both readers
 * look names up through one helper, pass problems to the context and write their output only when
 * the whole value was read, so a failed read leaves the caller's field as it was. A mask may be a
 * name, a list of names, an object with a "value" key or a plain number.
 */
#include "platform/data/detail/LayerRead.h"

#include <string>

#include "platform/data/JsonRead.h"

namespace engine::detail {

namespace {

// On failure layer holds the negative lookup result, so callers must use it only after true.
bool LayerByName(const std::string& name, int& layer, FieldReadContext& ctx) {
    layer = LayerMask::NameToLayer(name);
    if (layer >= 0)
        return true;
    ctx.Problem("unknown layer name '" + name + "'");
    return false;
}

}  // namespace

bool ReadLayerIndex(const Json& j, int& out, FieldReadContext& ctx) {
    int layer = 0;
    if (j.is_string()) {
        if (!LayerByName(j.get<std::string>(), layer, ctx))
            return false;
    } else {
        if (!ReadValue(j, layer, ctx))
            return false;
        if (layer < 0 || layer > 31) {
            ctx.Problem("layer " + std::to_string(layer) + " is outside 0..31");
            return false;
        }
    }
    out = layer;
    return true;
}

bool ReadLayerMask(const Json& j, LayerMask& out, FieldReadContext& ctx) {
    if (j.is_string()) {
        int layer = 0;
        if (!LayerByName(j.get<std::string>(), layer, ctx))
            return false;
        out = LayerMask(1 << layer);
        return true;
    }
    if (j.is_array()) {
        // A bad entry does not stop the loop, so later ones are checked too, but one failure
        // discards all the bits. Names for layers 0 and 3 give 1 | 8 = 9; an empty list gives 0.
        int bits = 0;
        bool ok = true;
        for (std::size_t i = 0; i < j.size(); ++i) {
            std::size_t mark = ctx.PushIndex(i);
            int layer = 0;
            if (!j[i].is_string())
                ok = WrongType(j[i], "layer name", ctx);
            else if (LayerByName(j[i].get<std::string>(), layer, ctx))
                bits |= 1 << layer;
            else
                ok = false;
            ctx.PopTo(mark);
        }
        if (ok)
            out = LayerMask(bits);
        return ok;
    }
    int bits = 0;
    if (j.is_object()) {
        auto it = j.find("value");
        if (it == j.end())
            return true;  // an absent key keeps the field, as in any record
        std::size_t mark = ctx.PushField("value");
        bool ok = ReadValue(*it, bits, ctx);
        ctx.PopTo(mark);
        if (ok)
            out = LayerMask(bits);
        return ok;
    }
    if (!j.is_number())
        return WrongType(j, "layer mask (a number, a layer name or a list of names)", ctx);
    if (!ReadValue(j, bits, ctx))
        return false;
    out = LayerMask(bits);
    return true;
}

}  // namespace engine::detail
