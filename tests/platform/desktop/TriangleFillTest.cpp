// The drawers' own polygon fill against the SDL software renderer's untextured geometry it
// stands in for: the same triangles and fans drawn both ways over the same busy background,
// opaque (blending off, as the scene drawer paints opaque faces) and translucent (blended),
// compared byte by byte, alpha included. Polygons made of pieces that share edges blend each
// pixel exactly once, and bad corners draw nothing.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "FillFrames.h"
#include "platform/desktop/detail/TriangleFill.h"

namespace engine {
namespace {

constexpr int kWidth = testing::kFillWidth;
constexpr int kHeight = testing::kFillHeight;

class TriangleFillTest : public testing::FillFrames {
  protected:
    // Draws a polygon as the scene drawer hands it to the renderer: a fan of triangles, blending
    // off for an opaque colour.
    void Render(const std::vector<SDL_FPoint>& corners, SDL_Color color,
                const SDL_Rect* clip = nullptr) {
        std::vector<SDL_Vertex> fan;
        for (std::size_t i = 1; i + 1 < corners.size(); ++i)
            for (std::size_t k : {std::size_t{0}, i, i + 1})
                fan.push_back(SDL_Vertex{corners[k], color, SDL_FPoint{0, 0}});
        SDL_RenderSetClipRect(renderer_, clip);
        SDL_SetRenderDrawBlendMode(renderer_,
                                   color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, nullptr, fan.data(), static_cast<int>(fan.size()), nullptr,
                           0);
        SDL_RenderFlush(renderer_);
    }
    void Fill(const std::vector<SDL_FPoint>& corners, SDL_Color color,
              const SDL_Rect* clip = nullptr) {
        std::vector<SDL_Vertex> polygon;
        for (SDL_FPoint p : corners)
            polygon.push_back(SDL_Vertex{p, color, SDL_FPoint{0, 0}});
        FillPolygon(Target(), polygon.data(), polygon.size(), color, clip);
    }
};

struct PolygonCase {
    const char* name;
    std::vector<SDL_FPoint> corners;
    bool rect = false;  // an upright rect the renderer fills by its rect rules
};

void PrintTo(const PolygonCase& c, std::ostream* out) {
    *out << c.name;
}

const PolygonCase kPolygons[] = {
    {"large triangle", {{2.3f, 1.7f}, {93.6f, 10.2f}, {30.4f, 62.9f}}},
    {"large triangle, other winding", {{2.3f, 1.7f}, {30.4f, 62.9f}, {93.6f, 10.2f}}},
    {"thin sliver", {{1.2f, 3.1f}, {90.7f, 40.4f}, {90.9f, 41.6f}}},
    {"upright sliver", {{40.2f, 0.4f}, {40.9f, 0.6f}, {41.3f, 63.7f}}},
    {"sub-pixel triangle", {{20.1f, 20.2f}, {20.8f, 20.3f}, {20.4f, 20.9f}}},
    {"sub-pixel on a centre", {{20.3f, 20.3f}, {20.9f, 20.4f}, {20.5f, 20.9f}}},
    {"corners on pixel centres", {{10.5f, 10.5f}, {50.5f, 10.5f}, {10.5f, 50.5f}}},
    {"corners on whole pixels", {{10, 10}, {50, 10}, {30, 50}}},
    {"quad fan", {{12.2f, 8.1f}, {70.6f, 4.4f}, {80.3f, 50.8f}, {8.9f, 58.3f}}},
    {"pentagon fan",
     {{48.1f, 2.2f}, {88.4f, 25.7f}, {70.2f, 60.1f}, {25.6f, 60.3f}, {9.7f, 24.8f}}},
    {"upright rect", {{10.3f, 5.7f}, {60.6f, 5.7f}, {60.6f, 40.2f}, {10.3f, 40.2f}}, true},
    {"upright rect from another corner",
     {{60.6f, 40.2f}, {10.3f, 40.2f}, {10.3f, 5.7f}, {60.6f, 5.7f}},
     true},
    {"pentagon with an upright rect in its fan",
     {{10, 10}, {40, 10}, {40, 30}, {10, 30}, {5, 20}},
     true},
    {"thin fan bent by the snapping",
     {{10.9f, 10.9f}, {50.1f, 10.2f}, {50.9f, 11.8f}, {10.2f, 12.1f}}},
    {"fan folding over itself", {{10.2f, 10.7f}, {60.8f, 30.1f}, {20.5f, 12.9f}, {70.3f, 50.6f}}},
    {"nearly upright rect", {{10.3f, 5.7f}, {60.6f, 5.8f}, {60.6f, 40.2f}, {10.3f, 40.2f}}},
    {"crossing the left and top", {{-30.5f, -20.2f}, {50.3f, 10.7f}, {20.1f, 45.5f}}},
    {"crossing the right and bottom", {{60.2f, 30.3f}, {140.7f, 50.1f}, {70.4f, 100.6f}}},
    {"crossing every edge", {{-40.2f, -30.1f}, {150.6f, -10.3f}, {60.1f, 120.4f}}},
    {"off the frame", {{-40, -30}, {-5, -20}, {-20, -2}}},
    {"below the frame", {{10, 70}, {50, 66}, {30, 90}}},
    {"degenerate, on a line", {{5.5f, 5.5f}, {50.5f, 30.5f}, {95.5f, 55.5f}}},
    {"degenerate, one point twice", {{5.2f, 5.3f}, {5.2f, 5.3f}, {60.7f, 40.1f}}},
    {"degenerate, one point", {{30.5f, 30.5f}, {30.5f, 30.5f}, {30.5f, 30.5f}}},
};

const SDL_Color kColours[] = {
    {200, 120, 40, 255}, {30, 200, 90, 128}, {255, 255, 255, 1}, {10, 20, 250, 254}};

class TriangleFillCaseTest : public TriangleFillTest,
                             public ::testing::WithParamInterface<PolygonCase> {};

// Every pixel alike, opaque and translucent, alpha included: the renderer snaps corners to whole
// pixels (cut towards zero) and covers pixel centres with a top-left rule, which the fill does
// too. Upright rects the renderer fills by other rules; the fill names them (MayDrawAsRect) and
// the scene drawer hands them to the renderer, so they are not compared here.
TEST_P(TriangleFillCaseTest, GivesTheRenderersPixels) {
    std::vector<SDL_Vertex> corners;
    for (SDL_FPoint p : GetParam().corners)
        corners.push_back(SDL_Vertex{p, SDL_Color{0, 0, 0, 255}, SDL_FPoint{0, 0}});
    ASSERT_EQ(MayDrawAsRect(corners.data(), corners.size()), GetParam().rect);
    if (GetParam().rect)
        return;
    for (SDL_Color colour : kColours) {
        SCOPED_TRACE("alpha " + std::to_string(colour.a));
        Background();
        Render(GetParam().corners, colour);
        Fill(GetParam().corners, colour);
        EXPECT_EQ(Differences(), "");
    }
}

TEST_P(TriangleFillCaseTest, KeepsInsideTheClipRect) {
    if (GetParam().rect)
        return;
    const SDL_Rect clip{17, 9, 41, 30};
    for (SDL_Color colour : {kColours[0], kColours[1]}) {
        Background();
        Render(GetParam().corners, colour, &clip);
        Fill(GetParam().corners, colour, &clip);
        EXPECT_EQ(Differences(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Polygons, TriangleFillCaseTest, ::testing::ValuesIn(kPolygons));

// Many polygons at random: convex fans of three to seven corners round an ellipse, some crossing
// the frame's edges, and quads of any four corners (folded, bent, concave), opaque and blended.
TEST_F(TriangleFillTest, RandomPolygonsGiveTheRenderersPixels) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(0, 1);
    for (int round = 0; round < 300; ++round) {
        std::vector<SDL_FPoint> corners;
        if (round % 2 == 0) {
            const int n = 3 + round / 2 % 5;
            const float cx = -10 + unit(random) * 116, cy = -10 + unit(random) * 84;
            const float rx = 1 + unit(random) * 60, ry = 1 + unit(random) * 40;
            std::vector<float> angles;
            for (int i = 0; i < n; ++i)
                angles.push_back(unit(random) * 6.2831853f);
            std::sort(angles.begin(), angles.end());
            for (float a : angles)
                corners.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
        } else {
            for (int i = 0; i < 4; ++i)
                corners.push_back({-8 + unit(random) * 112, -8 + unit(random) * 80});
        }
        std::vector<SDL_Vertex> vertices;
        for (SDL_FPoint p : corners)
            vertices.push_back(SDL_Vertex{p, SDL_Color{}, SDL_FPoint{}});
        if (MayDrawAsRect(vertices.data(), vertices.size()))
            continue;
        const SDL_Color colour{static_cast<std::uint8_t>(random()), 90, 200,
                               static_cast<std::uint8_t>(round % 3 == 0 ? 255 : random())};
        SCOPED_TRACE("round " + std::to_string(round));
        Background();
        Render(corners, colour);
        Fill(corners, colour);
        ASSERT_EQ(Differences(), "");
    }
}

// Pieces sharing edges, each filled on its own over a plain background with a translucent colour:
// a pixel blended twice, or missed, inside the whole shows a value other than the one blend.
TEST_F(TriangleFillTest, PiecesSharingEdgesBlendEachPixelOnce) {
    const SDL_Color colour{250, 10, 130, 100};
    const std::uint8_t plain[4] = {20, 200, 60, 255};
    std::uint8_t once[4];
    for (int c = 0; c < 4; ++c)
        once[c] = static_cast<std::uint8_t>(((c < 3 ? (&colour.r)[c] : 255) * colour.a >> 8) +
                                            (plain[c] * (255 - colour.a) >> 8));
    auto check = [&](const std::vector<std::vector<SDL_FPoint>>& pieces, SDL_Rect whole) {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                std::copy(plain, plain + 4, Pixel(filled_, x, y));
        for (const auto& piece : pieces)
            Fill(piece, colour);
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const bool inside =
                    x >= whole.x && x < whole.x + whole.w && y >= whole.y && y < whole.y + whole.h;
                const std::uint8_t* want = inside ? once : plain;
                wrong += !std::equal(want, want + 4, Pixel(filled_, x, y));
            }
        return wrong;
    };
    // A square as two triangles, both diagonals: corners at whole pixels cover the pixels whose
    // centres lie inside.
    EXPECT_EQ(check({{{10, 5}, {60, 5}, {60, 40}}, {{10, 5}, {60, 40}, {10, 40}}}, {10, 5, 50, 35}),
              0);
    EXPECT_EQ(check({{{60, 5}, {60, 40}, {10, 40}}, {{10, 5}, {60, 5}, {10, 40}}}, {10, 5, 50, 35}),
              0);
    // A wheel of eight slanted triangles round an off-centre hub inside a square, and a grid of
    // jittered points cut into triangles: every inner edge is shared at odd slopes.
    std::vector<std::vector<SDL_FPoint>> wheel;
    const SDL_FPoint rim[] = {{8, 4},   {37, 4},  {70, 4}, {70, 31},
                              {70, 60}, {41, 60}, {8, 60}, {8, 29}};
    for (int i = 0; i < 8; ++i)
        wheel.push_back({SDL_FPoint{33.7f, 27.2f}, rim[i], rim[(i + 1) % 8]});
    EXPECT_EQ(check(wheel, {8, 4, 62, 56}), 0);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> jitter(-3.9f, 3.9f);
    SDL_FPoint grid[5][6];
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 6; ++i) {
            const bool border = i == 0 || i == 5 || j == 0 || j == 4;
            grid[j][i] = SDL_FPoint{6 + 16.0f * i + (border ? 0 : jitter(random)),
                                    2 + 15.0f * j + (border ? 0 : jitter(random))};
        }
    std::vector<std::vector<SDL_FPoint>> mesh;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 5; ++i) {
            mesh.push_back({grid[j][i], grid[j][i + 1], grid[j + 1][i + 1]});
            mesh.push_back({grid[j][i], grid[j + 1][i + 1], grid[j + 1][i]});
        }
    EXPECT_EQ(check(mesh, {6, 2, 80, 60}), 0);
}

// Corners that are not numbers or lie beyond a million pixels, too few or too many corners, a
// colour of no alpha and an empty clip draw nothing; no corner list is read past its count.
// Far corners within that range are drawn.
TEST_F(TriangleFillTest, BadPolygonsDrawNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<std::vector<SDL_FPoint>> bad = {
        {{nan, 10}, {50, 10}, {30, 50}},
        {{10, 10}, {50, inf}, {30, 50}},
        {{10, 10}, {50, 10}, {-inf, -inf}},
        {{10, 10}, {3e6f, 10}, {30, 50}},
        {{10, 10}, {50, 10}, {30, -2e9f}},
        {{10, 10}, {50, 10}},
        {},
    };
    Background();
    for (const auto& corners : bad)
        Fill(corners, SDL_Color{200, 120, 40, 255});
    Fill({{10, 10}, {50, 10}, {30, 50}}, SDL_Color{200, 120, 40, 0});
    const SDL_Rect empty{20, 20, 0, 10};
    Fill({{10, 10}, {50, 10}, {30, 50}}, SDL_Color{200, 120, 40, 255}, &empty);
    const SDL_Rect outside{200, 200, 10, 10};
    Fill({{10, 10}, {50, 10}, {30, 50}}, SDL_Color{200, 120, 40, 255}, &outside);
    std::vector<SDL_Vertex> many(65, SDL_Vertex{SDL_FPoint{10, 10}, {}, {}});
    many[1].position = SDL_FPoint{50, 10};
    many[2].position = SDL_FPoint{30, 50};
    FillPolygon(Target(), many.data(), many.size(), SDL_Color{200, 120, 40, 255});
    FillPolygon(Target(), nullptr, 3, SDL_Color{200, 120, 40, 255});
    EXPECT_EQ(Differences(), "");
    // Far corners still give the renderer's pixels; a triangle spanning several ten thousand
    // pixels the renderer drops whole (its integer maths run out), where the fill still covers
    // what lies on the frame, here all of it.
    Render({{-5e3f, -5e3f}, {5e3f, -5e3f}, {0, 5e3f}}, SDL_Color{200, 120, 40, 255});
    Fill({{-5e3f, -5e3f}, {5e3f, -5e3f}, {0, 5e3f}}, SDL_Color{200, 120, 40, 255});
    EXPECT_EQ(Differences(), "");
    Fill({{-9e5f, -9e5f}, {9e5f, -9e5f}, {0, 9e5f}}, SDL_Color{1, 2, 3, 255});
    int covered = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            covered += Pixel(filled_, x, y)[0] == 1 && Pixel(filled_, x, y)[2] == 3;
    EXPECT_EQ(covered, kWidth * kHeight);
}

}  // namespace
}  // namespace engine
