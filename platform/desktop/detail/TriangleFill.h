#pragma once
// TriangleFill: the drawers' own fill of flat-coloured convex polygons (a face's triangle fan)
// into a 32-bit RGBA frame in memory (FillTarget, see PixelFill.h), in the colours of the SDL
// software renderer's untextured geometry:
//   - corners are taken at whole pixels, cut towards zero (the renderer's own snapping);
//   - a pixel is covered when its centre lies inside the polygon; a centre exactly on an edge
//     belongs to the polygon on the edge's right or below it (top-left rule: left and top edges
//     inclusive, right and bottom edges exclusive), so polygons sharing an edge cover each pixel
//     of it exactly once, and a polygon of no area covers nothing;
//   - an opaque colour is written as it is (alpha 255); a translucent one is blended in steps of
//     1/256 as the renderer blends plain colours: c * a >> 8 plus d * (255 - a) >> 8 for each
//     channel, alpha taken as a channel of 255; a colour of alpha 0 changes nothing.
// The renderer takes two neighbouring triangles of a batch that make an upright rect for a rect
// and fills that by its rect rules (cut x, y, width and height, and another blend); MayDrawAsRect
// tells which fans it may take so, and the scene drawer leaves those to the renderer.
// Corners that are not finite, or farther than a million pixels from the frame, are bad data:
// the polygon is not drawn. Each triangle of the fan (corners 0, i, i + 1) is filled on its own,
// as the renderer fills them: a fan that snapping bends out of shape covers what the renderer's
// triangles cover, and blends twice where they overlap, as they do. A quad that still turns one
// way at every corner once snapped is filled whole: the same pixels, with half the edge work.

#include <SDL.h>

#include <cstddef>

#include "platform/desktop/detail/PixelFill.h"

namespace engine {

/// Fills the convex polygon of count corners (screen pixels, y down; only the positions are
/// read) with colour into target, and nothing outside clip when given.
void FillPolygon(const FillTarget& target, const SDL_Vertex* corners, std::size_t count,
                 SDL_Color color, const SDL_Rect* clip = nullptr);

/// True when two neighbouring triangles of the polygon's fan (corners 0, i, i + 1, i + 2) lie on
/// no more than two columns and two rows of corners: an upright rect the renderer would fill by
/// its rect rules.
bool MayDrawAsRect(const SDL_Vertex* corners, std::size_t count);

}  // namespace engine
