// The drawers' own pixel fill against the SDL software renderer it stands in for: the same
// pictures and rects drawn both ways over the same busy background give the same bytes, alpha
// included (scaled up and down, tinted, faded, partly transparent, cut at every edge), and bad
// rects or pictures draw nothing.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "platform/desktop/detail/PixelFill.h"

namespace engine {
namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 64;

enum class Texels { Opaque, Cutout, Soft };

// A picture of w x h texels: opaque, opaque or transparent ("cutout"), or any alpha ("soft").
std::vector<std::uint8_t> MakeTexels(int w, int h, Texels kind, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        for (int c = 0; c < 3; ++c)
            rgba[i + c] = static_cast<std::uint8_t>(random() & 0xFF);
        const unsigned a = random() & 0xFF;
        rgba[i + 3] = kind == Texels::Opaque   ? 255
                      : kind == Texels::Cutout ? (a < 100 ? 0 : 255)
                                               : static_cast<std::uint8_t>(a);
    }
    return rgba;
}

class PixelFillTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        drawn_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        filled_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_TRUE(drawn_ && filled_);
        renderer_ = SDL_CreateSoftwareRenderer(drawn_);
        ASSERT_TRUE(renderer_) << SDL_GetError();
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    void TearDown() override {
        if (renderer_)
            SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(drawn_);
        SDL_FreeSurface(filled_);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }

    // The same busy background in both frames: every pixel different, alpha varied too.
    void Background() {
        for (SDL_Surface* s : {drawn_, filled_})
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                    p[0] = static_cast<std::uint8_t>(x * 5 + y);
                    p[1] = static_cast<std::uint8_t>(255 - y * 3);
                    p[2] = static_cast<std::uint8_t>(x * y);
                    p[3] = static_cast<std::uint8_t>(y < kHeight / 2 ? 255 : 128 + x);
                }
    }
    FillTarget Target() const {
        return FillTarget{static_cast<std::uint8_t*>(filled_->pixels), kWidth, kHeight,
                          filled_->pitch};
    }
    // Bytes of the two frames that differ ("" when none), the first few named.
    std::string Differences() const {
        std::string out;
        int count = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                for (int c = 0; c < 4; ++c) {
                    auto at = [&](SDL_Surface* s) {
                        return static_cast<int>(
                            static_cast<std::uint8_t*>(s->pixels)[y * s->pitch + x * 4 + c]);
                    };
                    if (at(drawn_) != at(filled_) && count++ < 4)
                        out += "(" + std::to_string(x) + "," + std::to_string(y) + ") channel " +
                               std::to_string(c) + ": " + std::to_string(at(drawn_)) + " vs " +
                               std::to_string(at(filled_)) + "; ";
                }
        return count ? std::to_string(count) + " bytes differ: " + out : "";
    }

    SDL_Surface* drawn_ = nullptr;
    SDL_Surface* filled_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

struct CopyCase {
    const char* name;
    int w, h;  // texels
    Texels kind;
    SDL_FRect rect;
    SDL_Color tint;
};

void PrintTo(const CopyCase& c, std::ostream* out) {
    *out << c.name;
}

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

class PixelFillCopyTest : public PixelFillTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(PixelFillCopyTest, GivesTheRenderersPixels) {
    const CopyCase& c = GetParam();
    const std::vector<std::uint8_t> texels = MakeTexels(c.w, c.h, c.kind, 7);
    FillPicture picture;
    picture.Assign(c.w, c.h, texels.data(), c.w * 4);
    ASSERT_FALSE(picture.Empty());
    EXPECT_EQ(picture.opaque, c.kind == Texels::Opaque);
    EXPECT_EQ(picture.partial, c.kind == Texels::Soft);
    ASSERT_TRUE(Matches(picture, c.rect, c.tint));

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
    SDL_RenderFlush(renderer_);
    FillCopy(Target(), picture, c.rect, c.tint);
    SDL_DestroyTexture(texture);
    EXPECT_EQ(Differences(), "");
}

INSTANTIATE_TEST_SUITE_P(Copies, PixelFillCopyTest, ::testing::ValuesIn(kCopies));

// Many sizes and places, to catch an off-by-one in the texel stepping.
TEST_F(PixelFillTest, CopiesOfManySizesGiveTheRenderersPixels) {
    std::mt19937 random(11);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int round = 0; round < 60; ++round) {
        const int w = pick(1, 70), h = pick(1, 50);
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
        const SDL_FRect rect{
            static_cast<float>(pick(-400, 900)) / 10, static_cast<float>(pick(-300, 600)) / 10,
            static_cast<float>(pick(10, 1300)) / 10, static_cast<float>(pick(10, 900)) / 10};
        Background();
        SDL_RenderCopyF(renderer_, texture, nullptr, &rect);
        SDL_RenderFlush(renderer_);
        FillCopy(Target(), picture, rect, SDL_Color{255, 255, 255, 255});
        SDL_DestroyTexture(texture);
        ASSERT_EQ(Differences(), "") << w << "x" << h << " into " << rect.x << "," << rect.y << " "
                                     << rect.w << "x" << rect.h;
    }
}

// Plain upright rects as the UI drawer gives them to the renderer: two triangles of a fan.
TEST_F(PixelFillTest, PlainRectsGiveTheRenderersPixels) {
    std::mt19937 random(5);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int round = 0; round < 80; ++round) {
        const float left = static_cast<float>(pick(-300, 900)) / 10;
        const float top = static_cast<float>(pick(-300, 600)) / 10;
        const float right = left + static_cast<float>(pick(0, 900)) / 10;
        const float bottom = top + static_cast<float>(pick(0, 700)) / 10;
        const int alpha = round % 4 == 0 ? 255 : round % 4 == 1 ? 0 : pick(1, 254);
        const SDL_Color color{static_cast<Uint8>(pick(0, 255)), static_cast<Uint8>(pick(0, 255)),
                              static_cast<Uint8>(pick(0, 255)), static_cast<Uint8>(alpha)};
        const SDL_FPoint corners[4] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = SDL_Vertex{corners[i], color, SDL_FPoint{0, 0}};
        const SDL_Vertex triangles[6] = {v[0], v[1], v[2], v[0], v[2], v[3]};
        Background();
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
    const std::vector<std::uint8_t> soft = MakeTexels(30, 20, Texels::Soft, 1);
    const std::vector<std::uint8_t> cutout = MakeTexels(4, 4, Texels::Cutout, 1);
    const SDL_Color white{255, 255, 255, 255};
    FillPicture picture, hard;
    picture.Assign(30, 20, soft.data(), 30 * 4);
    hard.Assign(4, 4, cutout.data(), 16);
    picture.rendererFormat = SDL_PIXELFORMAT_ARGB8888;
    const SDL_FRect same{-4.5f, 50.2f, 30, 20}, scaled{3, 3, 31, 20};
    EXPECT_TRUE(Matches(picture, same, white));
    EXPECT_FALSE(Matches(picture, scaled, white));
    EXPECT_TRUE(Matches(picture, scaled, SDL_Color{255, 255, 254, 255}));
    EXPECT_TRUE(Matches(picture, scaled, SDL_Color{255, 255, 255, 254}));
    EXPECT_TRUE(Matches(hard, scaled, white));
    picture.rendererFormat = SDL_PIXELFORMAT_RGBA32;
    EXPECT_FALSE(Matches(picture, same, white));

    // The same texels held as ARGB8888, copied at their size over the busy background.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(source);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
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
    ASSERT_EQ(format, SDL_PIXELFORMAT_ARGB8888);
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

TEST_F(PixelFillTest, BadRectsAndPicturesDrawNothing) {
    const std::vector<std::uint8_t> texels = MakeTexels(8, 8, Texels::Opaque, 3);
    FillPicture picture;
    picture.Assign(8, 8, texels.data(), 8 * 4);
    FillPicture badPitch, none;
    badPitch.Assign(8, 8, texels.data(), 8 * 4 - 1);
    none.Assign(0, 8, texels.data(), 0);
    EXPECT_TRUE(badPitch.Empty());
    EXPECT_TRUE(none.Empty());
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
    FillCopy(FillTarget{}, picture, SDL_FRect{0, 0, 10, 10}, white);
    FillSolid(Target(), nan, 0, 10, 10, white);
    FillSolid(Target(), 0, 0, huge, 10, white);
    FillSolid(Target(), 20, 10, 10, 30, white);
    FillSolid(Target(), 0, 0, 10, 10, SDL_Color{0, 0, 0, 0});
    EXPECT_EQ(Differences(), "");
    EXPECT_EQ(FillRect(SDL_FRect{2.9f, -3.9f, 10.99f, 0.5f}).x, 2);
    EXPECT_EQ(FillRect(SDL_FRect{2.9f, -3.9f, 10.99f, 0.5f}).y, -3);
    EXPECT_EQ(FillRect(SDL_FRect{2.9f, -3.9f, 10.99f, 0.5f}).w, 10);
    EXPECT_EQ(FillRect(SDL_FRect{2.9f, -3.9f, 10.99f, 0.5f}).h, 0);
}

}  // namespace
}  // namespace engine
