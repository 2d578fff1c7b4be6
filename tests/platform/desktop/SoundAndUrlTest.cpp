// The synthesized blips and which web addresses go to the browser.

#include <gtest/gtest.h>

#include "platform/desktop/SynthAudio.h"
#include "platform/desktop/UrlOpener.h"

namespace engine {
namespace {

TEST(SynthAudioTest, BlipsAreStablePerClipAndFollowLengthAndVolume) {
    EXPECT_EQ(BlipFrequency("Sounds/Click"), BlipFrequency("Sounds/Click"));
    float f = BlipFrequency("Sounds/Coin");
    // The pitch depends on the clip name and stays within a half-open range of two octaves, 330 Hz
    // up to but not including 1320 Hz.
    EXPECT_GE(f, 330.0f);
    EXPECT_LT(f, 1320.0f);
    struct Case {
        float length;
        std::size_t samples;
    };
    // At 44100 samples a second, 0.1 s gives 4410 samples. Longer clips are cut to 0.2 s (8820),
    // very short ones raised to 0.06 s (2646), and a length of zero gets 0.12 s (5292).
    for (Case c : {Case{0.1f, 4410}, Case{5.0f, 8820}, Case{0.01f, 2646}, Case{0.0f, 5292}})
        EXPECT_EQ(SynthesizeBlip("x", 1.0f, c.length, 44100).size(), c.samples) << c.length;
    EXPECT_TRUE(SynthesizeBlip("x", 0.0f, 0.1f, 44100).empty());
    auto loud = SynthesizeBlip("x", 1.0f, 0.1f, 44100),
         quiet = SynthesizeBlip("x", 0.25f, 0.1f, 44100);
    int peakLoud = 0, peakQuiet = 0;
    for (auto s : loud)
        peakLoud = std::max(peakLoud, std::abs(static_cast<int>(s)));
    for (auto s : quiet)
        peakQuiet = std::max(peakQuiet, std::abs(static_cast<int>(s)));
    EXPECT_GT(peakLoud, 5000);
    // A quarter of the volume gives a quarter of the peak. Whole-number samples lose fractions
    // that the factor of four enlarges, hence the tolerance.
    EXPECT_NEAR(peakQuiet * 4, peakLoud, 8);
}

TEST(UrlOpenerTest, OnlyPlainWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool openable;
    };
    // The scheme matches in either case but needs something after it, and a good prefix doesn't
    // excuse a later space or line break.
    std::vector<Case> cases = {
        {"https://example.com/privacy", true}, {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM", true},         {"https://", false},
        {"ftp://example.com", false},          {"file:///etc/passwd", false},
        {"market://details?id=x", false},      {"javascript:alert(1)", false},
        {"https://example.com/a b", false},    {"https://example.com/\n--help", false},
        {"-https://example.com", false},       {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;
}

}  // namespace
}  // namespace engine
