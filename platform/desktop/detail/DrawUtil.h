#pragma once
// Small helpers shared by the scene and UI drawers: colour conversion and convex polygons turned
// into triangles for SDL_RenderGeometry.

#include <SDL.h>

#include <vector>

#include "platform/core/math/Color.h"

namespace engine {

/// Converts a float colour (clamped to 0..1) to an SDL colour.
SDL_Color ToSdlColor(const Color& color);
/// A vertex at screen pixel (x, y from the top-left) with a colour and texture coordinates.
SDL_Vertex MakeVertex(float x, float y, SDL_Color color, float u = 0, float v = 0);
/// Appends a convex polygon (3 or more corners, in order) as a triangle fan.
void AppendFan(std::vector<SDL_Vertex>& out, const std::vector<SDL_Vertex>& polygon);

}  // namespace engine
