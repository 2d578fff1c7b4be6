/*
 * Converts engine colours and float coordinates to SDL vertices, and cuts polygons into separate
 * triangles.
 */
#include "platform/desktop/detail/DrawUtil.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// NaN passes through clamp unchanged, so non-finite values become 0 first; 0.5 gives 127.5,
// rounded to 128.
Uint8 Channel(float v) {
    if (!std::isfinite(v))
        return 0;
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

SDL_Color ToSdlColor(const Color& color) {
    return SDL_Color{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

SDL_Vertex MakeVertex(float x, float y, SDL_Color color, float u, float v) {
    SDL_Vertex vertex;
    vertex.position = SDL_FPoint{x, y};
    vertex.color = color;
    vertex.tex_coord = SDL_FPoint{u, v};
    return vertex;
}

// Triangles share corner 0, which suits convex polygons; five corners give three triangles, two
// give none.
void AppendFan(std::vector<SDL_Vertex>& out, const std::vector<SDL_Vertex>& polygon) {
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        out.push_back(polygon[0]);
        out.push_back(polygon[i]);
        out.push_back(polygon[i + 1]);
    }
}

}  // namespace engine
