// Rich-text parsing and link hit tests through the approximate fixed-advance layout.

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace engine::testing {
namespace {

const char* kPolicy =
    "To use Townlet you must affirm that you have reviewed and acknowledged our "
    "<link=\"Policy\"><b><u>Privacy Policy</u></b></link>.";

TEST(RichTextParse, TagsBecomeStylesAndLinks) {
    ParsedRichText parsed = ParseRichText(kPolicy);
    EXPECT_EQ(parsed.PlainText(),
              "To use Townlet you must affirm that you have reviewed and acknowledged our "
              "Privacy Policy.");
    ASSERT_EQ(parsed.links.size(), 1u);
    const RichTextLink& link = parsed.links[0];
    EXPECT_EQ(link.id, "Policy");
    EXPECT_EQ(link.text, "Privacy Policy");
    EXPECT_EQ(link.length, 14);
    const RichTextChar& p = parsed.chars[static_cast<std::size_t>(link.firstCharacterIndex)];
    EXPECT_EQ(p.utf8, "P");
    EXPECT_TRUE(p.bold && p.underline);
    EXPECT_EQ(p.link, 0);
    EXPECT_FALSE(parsed.chars.back().bold);  // the final "." is outside every tag
    EXPECT_EQ(parsed.chars.back().link, -1);
}

TEST(RichTextParse, LiteralsColoursAndUtf8) {
    struct Case {
        const char* source;
        const char* plain;
    };
    const Case cases[] = {
        {"a < b > c", "a < b > c"},        // not tags
        {"<foo>x</foo>", "<foo>x</foo>"},  // unknown tags stay visible
        {"<color=#FF000080>red</color>", "red"},
        {"<color=\"yellow\">y</color></b>", "y"},  // a stray closing tag is dropped
        {"<color=#GG0000>bad</color>", "<color=#GG0000>bad"},
        {"Xin chào <b>bạn</b>", "Xin chào bạn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(ParseRichText(c.source).PlainText(), c.plain);
    }
    ParsedRichText red = ParseRichText("<color=#FF000080>r</color>");
    ASSERT_EQ(red.chars.size(), 1u);
    EXPECT_TRUE(red.chars[0].hasColor);
    EXPECT_EQ(red.chars[0].color, Color(1, 0, 0, 128.0f / 255.0f));
    EXPECT_EQ(ParseRichText("Xin chào").chars.size(), 8u);  // code points, not bytes
    EXPECT_EQ(ParseRichText("<b>x</b>", false).PlainText(), "<b>x</b>");
}

class TextLinkTest : public UiTest {
  protected:
    // A text rect of 1200 x 100 canvas units centred on the canvas, font 20: 10 units a
    // character, lines 24 tall, from the top-left corner (360, 590) at 1920 x 1080.
    Text* MakeText(Vector2 size) {
        UiTransform* canvas = MakeCanvas("Canvas");
        UiTransform* rect =
            MakeRect("Title", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
        auto* text = rect->GetSceneObject().AddComponent<Text>();
        text->SetFontSize(20);
        text->SetText(kPolicy);
        return text;
    }
};

// The plain text is kept between frames: a new text, a changed rich-text flag and a text set
// back to an earlier one are each seen on the next read.
TEST_F(TextLinkTest, ThePlainTextFollowsEveryChange) {
    Text* text = MakeText({1200, 100});
    const std::string first = text->GetParsedText();
    EXPECT_EQ(first.substr(first.size() - 15), "Privacy Policy.");
    text->SetText("<b>Hello</b> there, a line long enough to need its own storage");
    EXPECT_EQ(text->GetParsedText(), "Hello there, a line long enough to need its own storage");
    text->SetRichText(false);
    EXPECT_EQ(text->GetParsedText(),
              "<b>Hello</b> there, a line long enough to need its own storage");
    text->SetRichText(true);
    text->SetText(kPolicy);
    EXPECT_EQ(text->GetParsedText(), first);
}

TEST_F(TextLinkTest, LinkUnderAPointAtTwoScreenSizes) {
    Text* text = MakeText({1200, 100});
    int first = text->Links()[0].firstCharacterIndex;  // 75
    struct Case {
        int width, height;
    };
    for (Case c : {Case{1920, 1080}, Case{960, 540}}) {
        SCOPED_TRACE(c.width);
        Screen::SetSize(c.width, c.height);
        Step();
        float s = c.width / 1920.0f;
        auto at = [&](float canvasX, float canvasY) { return Vector2(canvasX * s, canvasY * s); };
        float lineY = 590 - 12;
        EXPECT_EQ(text->LinkIdAt(at(360 + 10 * first + 5, lineY), nullptr), "Policy");
        EXPECT_EQ(text->LinkIdAt(at(360 + 10 * (first + 13) + 5, lineY), nullptr), "Policy");
        EXPECT_EQ(text->LinkIdAt(at(360 + 10 * (first + 14) + 5, lineY), nullptr), "");  // "."
        EXPECT_EQ(text->LinkIdAt(at(365, lineY), nullptr), "");                          // "T"
        EXPECT_EQ(text->LinkIdAt(at(360 + 10 * first + 5, lineY - 24), nullptr), "");    // below
        EXPECT_EQ(text->FindIntersectingLink(at(360 + 10 * first + 5, lineY), nullptr), 0);
    }
}

TEST_F(TextLinkTest, WrappedLinkIsHitOnItsNewLine) {
    // 400 units hold 40 characters; the words wrap and "Privacy Policy." starts a line of its own.
    Text* text = MakeText({400, 200});
    std::vector<TextGlyph> glyphs = text->Layout();
    int first = text->Links()[0].firstCharacterIndex;
    auto glyph = std::find_if(glyphs.begin(), glyphs.end(),
                              [&](const TextGlyph& g) { return g.charIndex == first; });
    ASSERT_NE(glyph, glyphs.end());
    EXPECT_EQ(glyph->box.x, -200);      // at the start of a line
    EXPECT_LT(glyph->box.y, 100 - 24);  // not on the first line
    Vector2 screen(960 + glyph->box.Center().x, 540 + glyph->box.Center().y);
    EXPECT_EQ(text->LinkIdAt(screen, nullptr), "Policy");
    EXPECT_EQ(text->LinkIdAt(screen + Vector2(0, 24), nullptr), "");
}

}  // namespace
}  // namespace engine::testing
