// The drawers' own pixel fill against the SDL software renderer it stands in for: the same
// pictures and rects drawn both ways over the same busy background give the same bytes, alpha
// included (scaled up and down, tinted, faded, partly transparent, cut at every edge), and bad
// rects or pictures draw nothing.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "FillFrames.h"
#include "platform/desktop/detail/PixelFill.h"

namespace engine {
namespace {

constexpr int kWidth = testing::kFillWidth;
constexpr int kHeight = testing::kFillHeight;

// The kinds differ in what FillPicture is expected to record about the alpha: Opaque sets its
// opaque flag, Soft sets its partial flag, and Cutout, whose alphas are just 0 and 255, sets
// neither.
enum class Texels { Opaque, Cutout, Soft };

// A picture of w x h texels: opaque, opaque or transparent ("cutout"), or any alpha ("soft").
std::vector<std::uint8_t> MakeTexels(int w, int h, Texels kind, unsigned seed) {
    // A fixed seed gives the same engine output on each run, so a failing picture can be
    // reproduced from its size, kind and seed.
    std::mt19937 random(seed);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    // Each step of four bytes is one texel in R, G, B, A order, which is the byte order
    // SDL_PIXELFORMAT_RGBA32 names on any machine.
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        for (int c = 0; c < 3; ++c)
            rgba[i + c] = static_cast<std::uint8_t>(random() & 0xFF);
        // Drawn for opaque texels too, so each texel takes four numbers whatever the kind.
        // Pictures of one size and seed therefore share their colours and differ in alpha alone.
        const unsigned a = random() & 0xFF;
        // A cutout texel is clear for 100 of the 256 possible values: 99 gives alpha 0 and 100
        // gives alpha 255.
        rgba[i + 3] = kind == Texels::Opaque   ? 255
                      : kind == Texels::Cutout ? (a < 100 ? 0 : 255)
                                               : static_cast<std::uint8_t>(a);
    }
    return rgba;
}

// Adds blending to the frames fixture. The tests share one pattern: Background() prepares both
// surfaces, the renderer draws into drawn_, the fill writes through Target() into filled_, and
// Differences() returns an empty string when the two agree.
class PixelFillTest : public testing::FillFrames {
  protected:
    void SetUp() override {
        FillFrames::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // checked here before renderer_ is used. The draw blend mode set here governs untextured
        // geometry; textures carry their own mode, which is why the tests set it again on each
        // one.
        if (!HasFatalFailure())
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
};

// One picture and the place it is drawn. The rect is in frame pixels and may have fractions or lie
// partly off the frame. The tint's r, g and b become the texture's colour mod and its a the alpha
// mod.
struct CopyCase {
    const char* name;
    int w, h;  // texels
    Texels kind;
    SDL_FRect rect;
    SDL_Color tint;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CopyCase. Without it a failing case would be shown as raw bytes rather than by its name.
void PrintTo(const CopyCase& c, std::ostream* out) {
    *out << c.name;
}

// Each Soft row has a tint or a fade, because Matches() refuses untinted soft texels that are
// scaled, and the test asserts that it accepts the row. Fractions are dropped, not rounded: 30x20
// texels into 80 x 53.4 cover 80x53 pixels, and a width of 0.7 becomes 0, so that row checks that
// neither side draws a column.
const CopyCase kCopies[] = {
    {"same size, opaque", 20, 10, Texels::Opaque, {5, 7, 20, 10}, {255, 255, 255, 255}},
    {"scaled up 8/3, opaque", 30, 20, Texels::Opaque, {0, 0, 80, 53.4f}, {255, 255, 255, 255}},
    {"scaled up, cutout", 16, 16, Texels::Cutout, {3.7f, 2.2f, 41.5f, 39.9f}, {255, 255, 255, 255}},
    {"scaled down, cutout", 90, 70, Texels::Cutout, {10, 4, 33, 27}, {255, 255, 255, 255}},
    {"tinted opaque", 12, 9, Texels::Opaque, {8, 8, 50, 31}, {200, 90, 30, 255}},
    {"faded opaque", 12, 9, Texels::Opaque, {8, 8, 50, 31}, {255, 255, 255, 140}},
    {"tinted and faded, soft", 25, 14, Texels::Soft, {1, 30, 70, 20}, {60, 220, 128, 200}},
    {"faded, soft", 9, 31, Texels::Soft, {40, 3, 17, 60}, {255, 255, 255, 77}},
    {"tinted, soft", 40, 40, Texels::Soft, {20.5f, 10.5f, 40, 40}, {10, 20, 250, 255}},
    {"cut at the left and top",
     20,
     20,
     Texels::Cutout,
     {-7.6f, -5.3f, 50, 45},
     {255, 255, 255, 255}},
    {"cut at the right and bottom",
     20,
     20,
     Texels::Opaque,
     {70, 40.8f, 50, 47},
     {255, 255, 255, 255}},
    {"cut on all sides, tinted", 33, 17, Texels::Soft, {-20, -11, 140, 90}, {180, 180, 90, 230}},
    {"one pixel", 30, 30, Texels::Soft, {50, 50, 1, 1}, {255, 0, 255, 120}},
    {"thinner than a pixel", 30, 30, Texels::Opaque, {50, 50, 0.7f, 20}, {255, 255, 255, 255}},
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// base beside the one the fixture already has.
class PixelFillCopyTest : public PixelFillTest, public ::testing::WithParamInterface<CopyCase> {};

// Draws one case with the renderer and with FillCopy over the same background and expects equal
// bytes. The flags worked out by Assign are checked first, since they describe the texels that the
// choice of fill depends on.
TEST_P(PixelFillCopyTest, GivesTheRenderersPixels) {
    const CopyCase& c = GetParam();
    const std::vector<std::uint8_t> texels = MakeTexels(c.w, c.h, c.kind, 7);
    FillPicture picture;
    picture.Assign(c.w, c.h, texels.data(), c.w * 4);
    ASSERT_FALSE(picture.Empty());
    EXPECT_EQ(picture.opaque, c.kind == Texels::Opaque);
    EXPECT_EQ(picture.partial, c.kind == Texels::Soft);
    // Asks whether the fill claims to reproduce the renderer for this picture, rect and tint. The
    // comparison below means something only for a copy it accepts, so a refusal ends the test.
    ASSERT_TRUE(Matches(picture, c.rect, c.tint));

    // The surface borrows the texels instead of copying them, so the vector must outlive it. The
    // const_cast is there because SDL takes a plain void pointer; the surface is only read.
    // Creating the texture copies the pixels, so the surface can be freed straight after.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(texels.data()), c.w, c.h, 32, c.w * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, source);
    SDL_FreeSurface(source);
    ASSERT_TRUE(texture) << SDL_GetError();
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, c.tint.r, c.tint.g, c.tint.b);
    SDL_SetTextureAlphaMod(texture, c.tint.a);

    Background();
    SDL_RenderCopyF(renderer_, texture, nullptr, &c.rect);
    // SDL may queue draw commands. The flush makes the renderer write its pixels to the surface
    // before they are compared.
    SDL_RenderFlush(renderer_);
    FillCopy(Target(), picture, c.rect, c.tint);
    SDL_DestroyTexture(texture);
    EXPECT_EQ(Differences(), "");
}

// Turns each row of the table into a test of its own, so one failing row does not hide the others.
INSTANTIATE_TEST_SUITE_P(Copies, PixelFillCopyTest, ::testing::ValuesIn(kCopies));

// Many sizes and places, to catch an off-by-one in the texel stepping.
TEST_F(PixelFillTest, CopiesOfManySizesGiveTheRenderersPixels) {
    // One engine feeds all the rounds in order, so adding or removing a pick changes every case
    // that follows it.
    std::mt19937 random(11);
    // Both bounds are inclusive.
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int round = 0; round < 60; ++round) {
        const int w = pick(1, 70), h = pick(1, 50);
        // Soft is left out because these copies are untinted and scaled, which the fill does not
        // claim to match.
        const Texels kind = round % 2 ? Texels::Cutout : Texels::Opaque;
        const std::vector<std::uint8_t> texels = MakeTexels(w, h, kind, round);
        FillPicture picture;
        picture.Assign(w, h, texels.data(), w * 4);
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint8_t*>(texels.data()), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, source);
        SDL_FreeSurface(source);
        ASSERT_TRUE(texture);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // Picked in whole tenths and divided, to get fractional edges: the left runs from -40.0 to
        // 90.0 and the width from 1.0 to 130.0. No side is below one pixel, so none truncates to
        // nothing, though a rect may still fall off the frame.
        const SDL_FRect rect{
            static_cast<float>(pick(-400, 900)) / 10, static_cast<float>(pick(-300, 600)) / 10,
            static_cast<float>(pick(10, 1300)) / 10, static_cast<float>(pick(10, 900)) / 10};
        Background();
        SDL_RenderCopyF(renderer_, texture, nullptr, &rect);
        SDL_RenderFlush(renderer_);
        FillCopy(Target(), picture, rect, SDL_Color{255, 255, 255, 255});
        SDL_DestroyTexture(texture);
        // An assertion rather than an expectation, so the first bad round stops the test and its
        // sizes are reported. The texture is destroyed before this line because a failure returns
        // from the test here.
        ASSERT_EQ(Differences(), "") << w << "x" << h << " into " << rect.x << "," << rect.y << " "
                                     << rect.w << "x" << rect.h;
    }
}

// A picture drawn at one scaled size twice in a row keeps a copy at that size and reads its rows
// from there: the pixels stay the renderer's at each size, through a change of size (the copy is
// remade only once the new size is drawn twice), a new picture in the same place, a rect partly
// off the frame, tinted, and a size too large to keep.
TEST_F(PixelFillTest, PicturesKeptAtTheirDrawnSizeGiveTheRenderersPixels) {
    struct Step {
        const char* name;
        SDL_FRect rect;
        SDL_Color tint;
        int picture;     // which of the pictures below
        SDL_Point kept;  // the scaled copy kept after the step
    };
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Color tint{200, 90, 30, 180};
    // A script, not a set of independent cases: each picture carries its last drawn size and its
    // kept copy from step to step, so the order matters. For picture 0, 33x61 drawn once leaves
    // the 70x45 copy. The 70.6 x 45.2 rect truncates to 70x45 and breaks the run, so the next
    // 33x61 counts as a first draw again and only the one after it replaces the copy. Position and
    // tint play no part in this.
    const Step kSteps[] = {
        {"first at a size: no copy yet", {3, 2, 70, 45}, white, 0, {0, 0}},
        {"the same size again: kept", {3, 2, 70, 45}, white, 0, {70, 45}},
        {"moved, the same size", {-20.5f, 30.7f, 70, 45}, white, 0, {70, 45}},
        {"another size once: the copy stays", {10, 5, 33, 61}, white, 0, {70, 45}},
        {"the first size between", {40, 40, 70.6f, 45.2f}, white, 0, {70, 45}},
        {"the other size twice", {10, 5, 33, 61}, white, 0, {70, 45}},
        {"the other size twice", {50, -9, 33, 61}, white, 0, {33, 61}},
        {"tinted from the copy", {50, 20, 33, 61}, tint, 0, {33, 61}},
        {"tinted opaque from the copy", {50, 20, 33, 61}, {90, 250, 128, 255}, 0, {33, 61}},
        {"a cutout picture", {-5, -5, 80, 30}, white, 1, {0, 0}},
        {"a cutout picture kept", {20, 40, 80, 30}, white, 1, {80, 30}},
        {"a cutout picture tinted", {20, 40, 80, 30}, tint, 1, {80, 30}},
        {"a cutout picture tinted opaque", {20, 40, 80, 30}, {40, 80, 160, 255}, 1, {80, 30}},
        {"a soft picture tinted", {7, 9, 50, 50}, tint, 2, {0, 0}},
        {"a soft picture tinted again", {7, 9, 50, 50}, tint, 2, {50, 50}},
        {"too large to keep", {-40, -30, 200, 150}, white, 3, {0, 0}},
        {"too large to keep, again", {-40, -30, 200, 150}, white, 3, {0, 0}},
    };
    // Indexed by picture number, like the sizes, texels, pictures and textures below.
    const Texels kinds[] = {Texels::Opaque, Texels::Cutout, Texels::Soft, Texels::Opaque};
    const int sizes[][2] = {{48, 30}, {17, 23}, {64, 40}, {30, 20}};
    std::vector<std::uint8_t> texels[4];
    FillPicture pictures[4];
    SDL_Texture* textures[4] = {};
    // Fills slot k with new texels on both sides, the FillPicture and the renderer's texture, so
    // that they always show the same picture. It can be called again for a slot in use: Assign
    // replaces the picture's texels in place and the old texture is destroyed first.
    auto make = [&](int k, unsigned seed) {
        texels[k] = MakeTexels(sizes[k][0], sizes[k][1], kinds[k], seed);
        pictures[k].Assign(sizes[k][0], sizes[k][1], texels[k].data(), sizes[k][0] * 4);
        SDL_Surface* source =
            SDL_CreateRGBSurfaceWithFormatFrom(texels[k].data(), sizes[k][0], sizes[k][1], 32,
                                               sizes[k][0] * 4, SDL_PIXELFORMAT_RGBA32);
        if (textures[k])
            SDL_DestroyTexture(textures[k]);
        textures[k] = SDL_CreateTextureFromSurface(renderer_, source);
        SDL_FreeSurface(source);
        SDL_SetTextureBlendMode(textures[k], SDL_BLENDMODE_BLEND);
    };
    for (int k = 0; k < 4; ++k) {
        make(k, 20 + k);
        ASSERT_TRUE(textures[k]) << SDL_GetError();
    }
    auto draw = [&](const Step& step) {
        SDL_Texture* texture = textures[step.picture];
        // The mods stay on a texture between draws, so they are set at each step; otherwise a
        // white step after a tinted one would still be tinted on the renderer's side.
        SDL_SetTextureColorMod(texture, step.tint.r, step.tint.g, step.tint.b);
        SDL_SetTextureAlphaMod(texture, step.tint.a);
        Background();
        SDL_RenderCopyF(renderer_, texture, nullptr, &step.rect);
        SDL_RenderFlush(renderer_);
        FillCopy(Target(), pictures[step.picture], step.rect, step.tint);
        EXPECT_EQ(Differences(), "") << step.name;
        // Read after the draw, because FillCopy itself decides whether to make, keep or replace
        // the copy.
        const SDL_Point kept = pictures[step.picture].ScaledSize();
        EXPECT_EQ(kept.x, step.kept.x) << step.name;
        EXPECT_EQ(kept.y, step.kept.y) << step.name;
    };
    for (const Step& step : kSteps)
        draw(step);

    // New texels for the kept picture: the copy goes with the old ones.
    make(0, 99);
    // Picture 0 last kept a 33x61 copy. If Assign left it in place, the next draw at that size
    // would show the old texels.
    EXPECT_EQ(pictures[0].ScaledSize().x, 0);
    // Drawn at the very size last used before the change, and still no copy is expected: Assign
    // must also forget the last drawn size, or this would count as the second draw in a row.
    draw(Step{"a new picture", {50, -9, 33, 61}, white, 0, {0, 0}});
    draw(Step{"a new picture again", {50, -9, 33, 61}, white, 0, {33, 61}});
    for (SDL_Texture* texture : textures)
        SDL_DestroyTexture(texture);
}

// A copy cut to a clip shows, inside the clip, the pixels of the whole copy (sampled as a whole,
// the renderer's), and leaves everything outside it, read from the kept copy or not.
TEST_F(PixelFillTest, ClippedCopiesShowTheWholeCopyInsideTheClip) {
    const std::vector<std::uint8_t> opaque = MakeTexels(40, 25, Texels::Opaque, 4);
    const std::vector<std::uint8_t> cutout = MakeTexels(40, 25, Texels::Cutout, 5);
    // Truncates to 120x81 pixels at -13,-6, so the copy is scaled up and already cut by the
    // frame's left and top before any clip applies.
    const SDL_FRect rect{-13.4f, -6.8f, 120, 81};
    const SDL_Color white{255, 255, 255, 255};
    // The whole frame, a clip inside it, two that cross its edges, an empty one of width 0, a
    // single pixel, one off the frame, and one that reaches past its right and bottom.
    const SDL_Rect clips[] = {{0, 0, kWidth, kHeight}, {10, 7, 31, 20}, {-5, 50, 40, 40},
                              {90, -3, 20, 10},        {30, 30, 0, 9},  {60, 20, 1, 1},
                              {200, 10, 5, 5},         {5, 5, 200, 200}};
    // Counted by pitch, so any padding at the end of the rows is saved along with the pixels.
    const std::size_t bytes = static_cast<std::size_t>(filled_->pitch) * kHeight;
    auto* pixels = static_cast<std::uint8_t*>(filled_->pixels);
    for (const auto* texels : {&opaque, &cutout}) {
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint8_t*>(texels->data()), 40, 25, 32, 40 * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, source);
        SDL_FreeSurface(source);
        ASSERT_TRUE(texture);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        for (const SDL_Rect& clip : clips) {
            // A new picture for each clip, so that its first draw has no kept copy to read from.
            FillPicture picture;
            picture.Assign(40, 25, texels->data(), 40 * 4);
            std::vector<std::uint8_t> clipped[2];
            Background();
            FillCopy(Target(), picture, rect, white, &clip);  // the first at this size: sampled
            // Saved now, because the next Background() overwrites the surface.
            clipped[0].assign(pixels, pixels + bytes);
            Background();
            SDL_RenderCopyF(renderer_, texture, nullptr, &rect);
            SDL_RenderFlush(renderer_);
            FillCopy(Target(), picture, rect, white);  // the second: the copy is kept
            EXPECT_EQ(Differences(), "");
            SDL_Rect shown;
            const SDL_Rect frame{0, 0, kWidth, kHeight};
            if (SDL_IntersectRect(&clip, &frame, &shown)) {  // a clip off the frame draws nothing
                EXPECT_EQ(picture.ScaledSize().x, 120);
            }
            // The unclipped fill, just compared with the renderer's picture, becomes the reference
            // for both clipped frames.
            const std::vector<std::uint8_t> whole(pixels, pixels + bytes);
            Background();
            FillCopy(Target(), picture, rect, white, &clip);  // read from the copy
            clipped[1].assign(pixels, pixels + bytes);
            // Since the last Background() only the fill has drawn, and it writes to the other
            // surface, so drawn_ still holds the bare background.
            const auto* background = static_cast<const std::uint8_t*>(drawn_->pixels);
            for (int way = 0; way < 2; ++way) {
                int wrong = 0;
                for (int y = 0; y < kHeight; ++y)
                    for (int x = 0; x < kWidth; ++x) {
                        // Tests the clip alone, not the rect: where the clip reaches past the
                        // picture, the whole copy holds background as well.
                        const bool in = x >= clip.x && x < clip.x + clip.w && y >= clip.y &&
                                        y < clip.y + clip.h;
                        // The one offset indexes the saved frames and drawn_ alike, so it relies
                        // on both surfaces having the same pitch.
                        const std::size_t at = static_cast<std::size_t>(y) * filled_->pitch + x * 4;
                        const std::uint8_t* want = (in ? whole.data() : background) + at;
                        wrong += std::memcmp(clipped[way].data() + at, want, 4) != 0;
                    }
                EXPECT_EQ(wrong, 0) << "clip " << clip.x << "," << clip.y << " " << clip.w << "x"
                                    << clip.h << (way ? " from the copy" : "");
            }
        }
        SDL_DestroyTexture(texture);
    }
}

// Plain upright rects as the UI drawer gives them to the renderer: two triangles of a fan.
TEST_F(PixelFillTest, PlainRectsGiveTheRenderersPixels) {
    std::mt19937 random(5);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int round = 0; round < 80; ++round) {
        const float left = static_cast<float>(pick(-300, 900)) / 10;
        const float top = static_cast<float>(pick(-300, 600)) / 10;
        // The width and height may come out as 0, so empty rects are covered too.
        const float right = left + static_cast<float>(pick(0, 900)) / 10;
        const float bottom = top + static_cast<float>(pick(0, 700)) / 10;
        // Over 80 rounds this gives 20 opaque rects, 20 fully clear ones and 40 with an alpha from
        // 1 to 254.
        const int alpha = round % 4 == 0 ? 255 : round % 4 == 1 ? 0 : pick(1, 254);
        const SDL_Color color{static_cast<Uint8>(pick(0, 255)), static_cast<Uint8>(pick(0, 255)),
                              static_cast<Uint8>(pick(0, 255)), static_cast<Uint8>(alpha)};
        const SDL_FPoint corners[4] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = SDL_Vertex{corners[i], color, SDL_FPoint{0, 0}};
        // No index list is passed, so the corners on the shared diagonal, v[0] and v[2], appear in
        // both triangles.
        const SDL_Vertex triangles[6] = {v[0], v[1], v[2], v[0], v[2], v[3]};
        Background();
        // Without a texture the blending comes from the renderer's draw blend mode, set in SetUp.
        SDL_RenderGeometry(renderer_, nullptr, triangles, 6, nullptr, 0);
        SDL_RenderFlush(renderer_);
        FillSolid(Target(), left, top, right, bottom, color);
        ASSERT_EQ(Differences(), "") << "rect " << left << "," << top << " to " << right << ","
                                     << bottom << " alpha " << alpha;
    }
}

// Untinted, partly transparent texels: a same-size copy of texels the renderer holds as ARGB8888
// (a rendered text) is filled in the renderer's 1/256 steps; other such copies are left to it.
TEST_F(PixelFillTest, UntintedSoftTexelsFillOnlyWhereTheRendererStepsAsKnown) {
    std::vector<std::uint8_t> soft = MakeTexels(30, 20, Texels::Soft, 1);
    // The index counts texels, so this clears from column 3 of row 4 (123) to the end of row 8
    // (269). Only alpha is zeroed; the colours stay random, so a fill that let a clear texel's
    // colour through would show up.
    for (int i = 30 * 4 + 3; i < 30 * 9; ++i)  // runs of clear texels, as between a text's letters
        soft[static_cast<std::size_t>(i) * 4 + 3] = 0;
    const std::vector<std::uint8_t> cutout = MakeTexels(4, 4, Texels::Cutout, 1);
    const SDL_Color white{255, 255, 255, 255};
    FillPicture picture, hard;
    picture.Assign(30, 20, soft.data(), 30 * 4);
    hard.Assign(4, 4, cutout.data(), 16);
    // Matches() depends on the format the renderer holds the texels in, so it has to be set before
    // the questions below.
    picture.rendererFormat = SDL_PIXELFORMAT_ARGB8888;
    // The first truncates to the picture's own 30x20 at -4,50. The second is a single column
    // wider, which is already enough to count as scaled.
    const SDL_FRect same{-4.5f, 50.2f, 30, 20}, scaled{3, 3, 31, 20};
    EXPECT_TRUE(Matches(picture, same, white));
    EXPECT_FALSE(Matches(picture, scaled, white));
    // One step off white in one channel, or in alpha on the next line, makes the copy tinted, and
    // scaling is then accepted.
    EXPECT_TRUE(Matches(picture, scaled, SDL_Color{255, 255, 254, 255}));
    EXPECT_TRUE(Matches(picture, scaled, SDL_Color{255, 255, 255, 254}));
    // Cutout texels have no partial alpha, so the limit on untinted copies does not apply to them.
    EXPECT_TRUE(Matches(hard, scaled, white));
    picture.rendererFormat = SDL_PIXELFORMAT_RGBA32;
    // The same copy that was accepted above is refused once the format differs, so size alone does
    // not decide it.
    EXPECT_FALSE(Matches(picture, same, white));

    // The same texels held as ARGB8888, copied at their size over the busy background.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(source);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            // The texels are tightly packed, 30 to a row, while the surface is addressed by its
            // own pitch, which may be wider. SDL_MapRGBA packs each one into the surface's ARGB
            // layout.
            const std::uint8_t* t = soft.data() + (y * 30 + x) * 4;
            *reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(source->pixels) +
                                              y * source->pitch + x * 4) =
                SDL_MapRGBA(source->format, t[0], t[1], t[2], t[3]);
        }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, source);
    SDL_FreeSurface(source);
    ASSERT_TRUE(texture);
    Uint32 format = 0;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    // The renderer chooses the texture's format. The expected bytes hold only for ARGB8888, so
    // another choice must end the test here.
    ASSERT_EQ(format, SDL_PIXELFORMAT_ARGB8888);
    // Also undoes the RGBA32 set for the refusal above.
    picture.rendererFormat = format;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    for (const SDL_FRect& rect : {same, SDL_FRect{20, 10, 30, 20}, SDL_FRect{80, -7, 30, 20}}) {
        Background();
        SDL_RenderCopyF(renderer_, texture, nullptr, &rect);
        SDL_RenderFlush(renderer_);
        FillCopy(Target(), picture, rect, white);
        EXPECT_EQ(Differences(), "") << "at " << rect.x << "," << rect.y;
    }
    SDL_DestroyTexture(texture);
}

// A translucent plain rect over every kind of byte gives, byte for byte, the renderer's blend
// c * a >> 8 plus d * (255 - a) >> 8 (alpha as a channel of 255), at every alpha.
TEST_F(PixelFillTest, TranslucentRectsBlendEveryByteAsTheRendererDoes) {
    std::mt19937 random(17);
    std::vector<std::uint8_t> before(static_cast<std::size_t>(filled_->pitch) * kHeight);
    for (unsigned a = 1; a < 255; a += a < 8 || a > 247 ? 1 : 13) {
        // The alpha bytes are random too, so the blend is checked over destinations that are not
        // opaque.
        for (std::uint8_t& b : before)
            b = static_cast<std::uint8_t>(random() & 0xFF);
        const SDL_Color color{static_cast<Uint8>(random() & 0xFF),
                              static_cast<Uint8>(random() & 0xFF),
                              static_cast<Uint8>(random() & 0xFF), static_cast<Uint8>(a)};
        auto* pixels = static_cast<std::uint8_t*>(filled_->pixels);
        // Each alpha starts from a full set of fresh bytes, and before keeps them as the blend's
        // input after the surface has been written.
        std::copy(before.begin(), before.end(), pixels);
        FillSolid(Target(), 3.5f, 2, kWidth - 1.2f, kHeight - 3.0f, color);
        // Alpha blends like a colour channel whose source value is 255. The order r, g, b, alpha
        // follows the bytes of a pixel in the surface.
        const unsigned channel[4] = {color.r, color.g, color.b, 255};
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                for (int c = 0; c < 4; ++c) {
                    const std::size_t at = static_cast<std::size_t>(y) * filled_->pitch + x * 4 + c;
                    // The edges drop their fractions. In a frame 100 wide, 3.5 becomes 3 and 98.8
                    // becomes 98, so columns 3 to 97 are filled; the bottom edge is likewise
                    // exclusive.
                    const bool in = x >= 3 && x < kWidth - 2 && y >= 2 && y < kHeight - 3;
                    // Each product is shifted on its own, so both lose their fraction. With a =
                    // 125, 200 over 100 gives 97 + 50 = 147, and alpha over an opaque 255 gives
                    // 124 + 129 = 253, so an opaque frame does not stay at 255. The sum cannot
                    // pass 255, so no clamp is needed.
                    const unsigned want =
                        in ? ((channel[c] * a) >> 8) + ((before[at] * (255 - a)) >> 8) : before[at];
                    wrong += pixels[at] != want;
                }
        EXPECT_EQ(wrong, 0) << "alpha " << a;
    }
}

// Runs the refused inputs one after another over a single background and compares once at the end,
// so a stray pixel from any of the calls fails the test.
TEST_F(PixelFillTest, BadRectsAndPicturesDrawNothing) {
    const std::vector<std::uint8_t> texels = MakeTexels(8, 8, Texels::Opaque, 3);
    FillPicture picture;
    picture.Assign(8, 8, texels.data(), 8 * 4);
    FillPicture badPitch, none;
    // A row of 8 texels takes 32 bytes, so a pitch of 31 cannot hold it and the picture must stay
    // empty.
    badPitch.Assign(8, 8, texels.data(), 8 * 4 - 1);
    none.Assign(0, 8, texels.data(), 0);
    EXPECT_TRUE(badPitch.Empty());
    EXPECT_TRUE(none.Empty());
    // Converting a NaN or a value as large as 1e30 to int is undefined in C++, so the fills have
    // to turn such rects away before truncating them.
    const float nan = std::nanf("");
    const float huge = 1e30f;
    const SDL_Color white{255, 255, 255, 255};
    Background();
    FillCopy(Target(), picture, SDL_FRect{nan, 0, 10, 10}, white);
    FillCopy(Target(), picture, SDL_FRect{0, 0, huge, 10}, white);
    FillCopy(Target(), picture, SDL_FRect{-huge, 0, huge, huge}, white);
    FillCopy(Target(), picture, SDL_FRect{10, 10, -5, 10}, white);
    FillCopy(Target(), picture, SDL_FRect{200, 10, 10, 10}, white);
    FillCopy(Target(), picture, SDL_FRect{10, 10, 10, 10}, SDL_Color{255, 255, 255, 0});
    FillCopy(Target(), badPitch, SDL_FRect{0, 0, 10, 10}, white);
    // A default-made target has no surface behind it, so the call must return without writing.
    FillCopy(FillTarget{}, picture, SDL_FRect{0, 0, 10, 10}, white);
    FillSolid(Target(), nan, 0, 10, 10, white);
    FillSolid(Target(), 0, 0, huge, 10, white);
    // The right edge, 10, lies left of the left edge, 20.
    FillSolid(Target(), 20, 10, 10, 30, white);
    FillSolid(Target(), 0, 0, 10, 10, SDL_Color{0, 0, 0, 0});
    EXPECT_EQ(Differences(), "");
    // Truncation is towards zero, so -3.9 gives -3 where rounding down would give -4. The size is
    // truncated by itself, not taken from the far edge: 2.9 + 10.99 ends at 13.89, which would
    // make the width 13 - 2 = 11, but 10 is expected.
    EXPECT_EQ(FillRect(SDL_FRect{2.9f, -3.9f, 10.99f, 0.5f}).x, 2);
    EXPECT_EQ(FillRect(SDL_FRect{2.9f, -3.9f, 10.99f, 0.5f}).y, -3);
    EXPECT_EQ(FillRect(SDL_FRect{2.9f, -3.9f, 10.99f, 0.5f}).w, 10);
    EXPECT_EQ(FillRect(SDL_FRect{2.9f, -3.9f, 10.99f, 0.5f}).h, 0);
}

}  // namespace
}  // namespace engine
