#pragma once
// FillFrames: two frames in memory of kFillWidth x kFillHeight RGBA pixels, one drawn by the
// software renderer and one filled by the drawers' own fills, with a busy background both start
// from and a comparison that names the bytes in which they differ.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/desktop/detail/PixelFill.h"

namespace engine::testing {

constexpr int kFillWidth = 96;
constexpr int kFillHeight = 64;

class FillFrames : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        drawn_ =
            SDL_CreateRGBSurfaceWithFormat(0, kFillWidth, kFillHeight, 32, SDL_PIXELFORMAT_RGBA32);
        filled_ =
            SDL_CreateRGBSurfaceWithFormat(0, kFillWidth, kFillHeight, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_TRUE(drawn_ && filled_);
        renderer_ = SDL_CreateSoftwareRenderer(drawn_);
        ASSERT_TRUE(renderer_) << SDL_GetError();
    }
    void TearDown() override {
        if (renderer_)
            SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(drawn_);
        SDL_FreeSurface(filled_);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }

    /// The same busy background in both frames: every pixel different, alpha varied too.
    void Background() {
        for (SDL_Surface* s : {drawn_, filled_})
            for (int y = 0; y < kFillHeight; ++y)
                for (int x = 0; x < kFillWidth; ++x) {
                    std::uint8_t* p = Pixel(s, x, y);
                    p[0] = static_cast<std::uint8_t>(x * 5 + y);
                    p[1] = static_cast<std::uint8_t>(255 - y * 3);
                    p[2] = static_cast<std::uint8_t>(x * y);
                    p[3] = static_cast<std::uint8_t>(y < kFillHeight / 2 ? 255 : 128 + x);
                }
    }
    static std::uint8_t* Pixel(SDL_Surface* s, int x, int y) {
        return static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    }
    /// The filled frame as the fills write it.
    FillTarget Target() const {
        return FillTarget{static_cast<std::uint8_t*>(filled_->pixels), kFillWidth, kFillHeight,
                          filled_->pitch};
    }
    /// Bytes of the two frames that differ ("" when none), the first few named.
    std::string Differences() const {
        std::string out;
        int count = 0;
        for (int y = 0; y < kFillHeight; ++y)
            for (int x = 0; x < kFillWidth; ++x)
                for (int c = 0; c < 4; ++c) {
                    const int d = Pixel(drawn_, x, y)[c], f = Pixel(filled_, x, y)[c];
                    if (d != f && count++ < 6)
                        out += "(" + std::to_string(x) + "," + std::to_string(y) + ") channel " +
                               std::to_string(c) + ": " + std::to_string(d) + " vs " +
                               std::to_string(f) + "; ";
                }
        return count ? std::to_string(count) + " bytes differ: " + out : "";
    }

    SDL_Surface* drawn_ = nullptr;
    SDL_Surface* filled_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine::testing
