/*
 * Checks how colours are parsed from and written to hex text, compared, combined and printed. Most
 * tests run a table of cases and compare with Color's own tolerant equality, so the equality test
 * underpins the others. Alpha is treated as a full fourth channel throughout.
 */
#include "platform/core/math/Color.h"

#include <gtest/gtest.h>

#include <sstream>

namespace engine {
namespace {

TEST(ColorTest, FromHexParsesRgbAndRgba) {
    struct Case {
        const char* text;
        Color expected;
    };
    const Case cases[] = {
        {"#FF0000", Color::Red()},
        {"#00ff00", Color::Green()},
        {"#0000FF80", Color(0, 0, 1, 128 / 255.0f)},
        {"#FFFFFF00", Color(1, 1, 1, 0)},
        {"#1a2B3c", Color(26 / 255.0f, 43 / 255.0f, 60 / 255.0f, 1)},
        {"#000000", Color::Black()},
        {"#00000000", Color::Clear()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Color> parsed = Color::FromHex(c.text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, c.expected) << *parsed;
    }
}

TEST(ColorTest, FromHexRejectsMalformedText) {
    // The text must be exactly a hash and six or eight hex digits. Entries such as "#+F0000", "#FF
    // 000" and "#0x1234" have the right length, but contain signs, spaces or prefixes that a
    // general number parser might accept.
    const char* cases[] = {
        "",        "#",        "FF0000",   "#FF000",   "#FF00000", "#FF0000FF00",
        "#GG0000", "#FF 000",  " #FF0000", "#FF0000 ", "#+F0000",  "#-F0000",
        "#0x1234", "##FF0000", "#FFF",     "#FF00zz",  "red",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Color::FromHex(text).has_value());
    }
}

TEST(ColorTest, ToHexRoundsClampsAndRoundTrips) {
    EXPECT_EQ(Color::Red().ToHex(), "#FF0000FF");
    // Channels are rounded, not cut: 0.5 * 255 = 127.5 becomes 128 (80), and 0.25 * 255 = 63.75
    // becomes 64 (40). Values outside 0 to 1 are clamped first.
    EXPECT_EQ(Color(0.5f, 0.25f, 1, 0).ToHex(), "#8040FF00");
    EXPECT_EQ(Color(2, -1, 0, 1).ToHex(), "#FF0000FF");
    EXPECT_EQ(Color(1, 1, 1, 0.5f).ToHexRGB(), "#FFFFFF");
    for (const char* text : {"#1A2B3C4D", "#00FF7F80", "#FFFFFFFF", "#01020304"}) {
        SCOPED_TRACE(text);
        // The inputs have eight upper-case digits because that is the form ToHex writes;
        // "#01020304" also checks that leading zeros are kept.
        EXPECT_EQ(Color::FromHex(text)->ToHex(), text);
    }
}

TEST(ColorTest, EqualityUsesSquaredDistanceOnAllChannels) {
    const Color base{0.5f, 0.5f, 0.5f, 1};
    struct Case {
        Color other;
        bool equal;
    };
    // A difference of 0.000001 squares to about 1e-12 and counts as equal, while 0.0001 squares to
    // about 1e-8 and does not. Alpha weighs the same as the other channels.
    const Case cases[] = {
        {{0.5f, 0.5f, 0.5f, 1}, true},         {{0.500001f, 0.5f, 0.5f, 1}, true},
        {{0.5001f, 0.5f, 0.5f, 1}, false},     {{0.5f, 0.5f, 0.5f, 0.99f}, false},
        {{0.5f, 0.5f, 0.5f, 0.999999f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.other);
        EXPECT_EQ(base == c.other, c.equal);
        EXPECT_EQ(base != c.other, !c.equal);
    }
}

TEST(ColorTest, ArithmeticAndLerpIncludeAlpha) {
    EXPECT_EQ(Color(1, 0.5f, 0.25f, 0.5f) * Color(0.5f, 0.5f, 1, 0.5f),
              Color(0.5f, 0.25f, 0.25f, 0.25f));
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 0.8f) * 0.5f, Color(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(0.5f * Color::White(), Color(0.5f, 0.5f, 0.5f, 0.5f));
    // Addition does not clamp: the two opaque alphas sum to 2. Lerp, in contrast, limits its
    // factor to 0 to 1.
    EXPECT_EQ(Color::Red() + Color::Blue(), Color(1, 0, 1, 2));
    EXPECT_EQ(Color::Lerp(Color::Clear(), Color::White(), 0.25f),
              Color(0.25f, 0.25f, 0.25f, 0.25f));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 3.0f), Color::White());
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), -1.0f), Color::Black());
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    EXPECT_EQ(Color().a, 1.0f);
}

TEST(ColorTest, Printing) {
    std::ostringstream os;
    os << Color(1, 0, 0.5f, 1);
    EXPECT_EQ(os.str(), "RGBA(1.000, 0.000, 0.500, 1.000)");
}

}  // namespace
}  // namespace engine
