#pragma once
// Reading layers and layer masks from data by their names in the project's layer table (numbers
// still read):
//   a layer:       6 or "Ground"
//   a layer mask:  192 (the bits), {"value": 192} (as the writer saves it), "Ground" (one layer)
//                  or ["Ground", "InteractiveObject"] (those layers)
// A name the table does not know is a problem of the field ("unknown layer name 'Grond'"), and the
// field keeps its value.

#include "platform/core/LayerMask.h"
#include "platform/data/FieldContext.h"

namespace engine::detail {

/// Reads a layer index (0..31) by number or name; on a problem reports it, leaves out unchanged.
bool ReadLayerIndex(const Json& j, int& out, FieldReadContext& ctx);
/// Reads a layer mask in any of the forms above; on a problem reports it, leaves out unchanged.
bool ReadLayerMask(const Json& j, LayerMask& out, FieldReadContext& ctx);

}  // namespace engine::detail
