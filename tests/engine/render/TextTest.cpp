/*
 * Follows text from markup to the pages its glyphs are drawn from. Marked-up or literal strings
 * become symbols, which a layout breaks into lines by measured width and a block shrinks to fit a
 * box. The remaining tests cover the typefaces that supply the characters and the atlas that
 * places glyphs on shared texture pages. The atlas and the resident textures are state reached
 * through static calls, so the page tests collect the pages they were handed rather than assume a
 * fresh atlas. The last test also relies on order: upload, count, then run frames until unused
 * pages are freed.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Font.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextBlock.h"
#include "engine/render/Texture.h"
#include "engine/render/Typeface.h"
#include "engine/render/Window.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

// Puts an @ where a sprite stands, so that one string comparison checks both the characters and
// the places of the sprites.
std::string Shown(std::span<const RichText::Symbol> symbols) {
    std::u32string text;
    for (const auto& symbol : symbols) text += symbol.sprite ? U'@' : symbol.character;
    return RichText::ToUtf8(text);
}

// Takes the text as a literal, so that a symbol's position is also its byte offset in the source
// as long as the text is ASCII.
TextLayout LayOut(std::string_view text) {
    TextLayout layout;
    layout.Set(RichText::Literal(text), Font::Default(), false, 0);
    return layout;
}

TEST(RichText, TagsVanishAndEverythingElseShows) {
    // Markup that cannot be honoured stays visible as typed: a sprite index of 99, a two-digit
    // colour, a tag never closed. A closing tag with nothing open vanishes, and a lone lead byte
    // of UTF-8 shows as U+FFFD.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"<b><color=#8A7326FF>Ann</color></b> hi", "Ann hi"},
        {"5<sprite=\"icons\" index=4>!", "5@!"},
        {"<sprite=\"icons\" index=99>", "<sprite=\"icons\" index=99>"},
        {"a < b <b>c", "a < b c"},
        {"<color=#12>x<color=", "<color=#12>x<color="},
        {"</color><alpha=#00>Здравей", "Здравей"},
        {"cut \xD0", "cut \uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Shown(RichText::Parse(c.text)), c.shown);
        // Escaping must undo parsing for every case, tags and broken input included, so the
        // escaped text shows just what the literal does.
        EXPECT_EQ(Shown(RichText::Parse(RichText::Escape(c.text))), Shown(RichText::Literal(c.text)));
    }
}

TEST(RichText, ColoursNestAndAlphaLasts) {
    // Here a is red, b is blue and bold, and c is red again because the inner closing tag returns
    // to the outer colour. By d no colour is open, so it has none of its own, yet the alpha, which
    // has no closing tag, still applies.
    const auto symbols = RichText::Parse("<color=#ff0000>a<color=#0000ff><b>b</b></color>c</color><alpha=#00>d");
    ASSERT_EQ(symbols.size(), 4u);
    EXPECT_EQ(symbols[1].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(symbols[2].color, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(symbols[1].bold && !symbols[2].bold);
    EXPECT_FALSE(symbols[3].color);
    EXPECT_EQ(symbols[3].alpha, 0);
}

TEST(TextLayout, BreaksAtBlanksBeforeBreakingWords) {
    // The limit is measured from the font, not written down, so the cases hold whichever typeface
    // is the default. It has room for four letters and a blank but not for five letters, which is
    // why the six-letter word splits into four and two.
    const float width = LayOut("nn nn").Break(100).front().width;
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"nn nn nn", {"nn nn", "nn"}},
        {"nn   nnn", {"nn", "nnn"}},
        {"n nnnnnn", {"n", "nnnn", "nn"}},
        {"n\n\nn\n", {"n", "", "n", ""}},
        {"", {""}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines;
        // Blanks at a break belong to neither line, so three of them between words leave no trace.
        // A line break at the very end still opens an empty last line, and empty text has one
        // empty line.
        for (const auto& line : LayOut(c.text).Break(width))
            lines.push_back(c.text.substr(line.first, line.end - line.first));
        EXPECT_EQ(lines, c.lines) << c.text;
    }
    // With no room at all each line still takes one character, so breaking gets to the end of the
    // text.
    EXPECT_EQ(LayOut("abc").Break(0).size(), 3u);
}

TEST(TextBlock, ShrinksToFitItsBoxButNotBelowTheMinimum) {
    TextBlock block;
    block.Set("Congratulations", {.size = 40, .minSize = 10});
    // This is the width at the full size of 40. A single word has no blank to break at, so half
    // the width must halve the size to 20.
    const float width = block.PreferredWidth();
    EXPECT_FLOAT_EQ(block.FittedSize({width, 100}), 40);
    EXPECT_NEAR(block.FittedSize({width / 2, 500}), 20, 0.01f) << "a word shrinks before it breaks";
    // The width suffices here; it is the height of 23 that forces the size down.
    EXPECT_LE(block.FittedSize({width, 23}), 20);
    EXPECT_FLOAT_EQ(block.FittedSize({1, 1}), 10);
}

TEST(Font, CoversCyrillic) {
    // The returned face is itself asked for the character, since being handed some face proves
    // nothing about what it contains.
    for (char32_t character : std::u32string_view(U"AzЯщъ")) {
        EXPECT_TRUE(Font::Default().FaceFor(character, true).Has(character));
    }
}

TEST(Typeface, AFileThatIsNoTypefaceIsAnErrorThatNamesIt) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::filesystem::path notAFont = folder / "trevalon-not-a-typeface.ttf";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // typeface is opened.
    std::ofstream(notAFont) << "not a typeface";
    for (const auto& file : {notAFont, folder / "trevalon-no-such-typeface.ttf"}) {
        try {
            Typeface face(file);
            // Records the failure without leaving the test, so the other file is still tried and
            // the temporary one removed.
            ADD_FAILURE() << file << " was read";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(file.filename().string()));
        }
    }
    std::filesystem::remove(notAFont);
}

TEST(GlyphAtlas, EachGlyphIsFoundOnItsPageAtTheSizeOfItsBox) {
    // Enough sizes to fill more than one page, so that the later ones land on rows far down and on a new page.
    const Typeface& face = Font::Default().FaceFor(U'W', true);
    for (int pixelsPerEm = 12; pixelsPerEm <= 300; pixelsPerEm += 8) {
        const GlyphAtlas::Glyph& glyph = GlyphAtlas::Get(face, U'W', pixelsPerEm, 0);
        ASSERT_TRUE(glyph.page) << pixelsPerEm;
        const Bitmap& page = glyph.page->Pixels();
        // Where the glyph lies on the page's copy, which holds its rows down to the lowest glyph.
        const Vec2 copy(page.width, page.height);
        // The top of the glyph is at the far end of uv and its bottom at uv.y, while rows on the
        // page count downwards from the top.
        const Vec2 topLeft = glyph.page->OnCopy({glyph.uv.x, glyph.uv.Max().y}) * copy;
        const Vec2 bottomRight = glyph.page->OnCopy({glyph.uv.Max().x, glyph.uv.y}) * copy;
        EXPECT_NEAR(bottomRight.x - topLeft.x, glyph.box.width, 0.01f) << pixelsPerEm;
        EXPECT_NEAR(bottomRight.y - topLeft.y, glyph.box.height, 0.01f) << pixelsPerEm;
        // Scaling texture coordinates back to texels can give 41.9999 for 42, which a plain cast
        // would turn into 41.
        const int left = static_cast<int>(std::lround(topLeft.x));
        const int top = static_cast<int>(std::lround(topLeft.y));
        const int right = left + static_cast<int>(glyph.box.width), bottom = top + static_cast<int>(glyph.box.height);
        // Must hold before the loop below, which reads every texel of the box from the page.
        ASSERT_TRUE(left >= 0 && top >= 0 && right <= page.width && bottom <= page.height) << pixelsPerEm;
        int inked = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) inked += page.At(x, y).a > 128;
        }
        // Finds a glyph whose place is right but whose ink is elsewhere: a box of 40 by 32 needs
        // more than 160 texels over half opaque.
        EXPECT_GT(inked, glyph.box.width * glyph.box.height / 8) << pixelsPerEm;
    }
}

TEST(GlyphAtlas, GlyphsOfManyHeightsFillTheirPages) {
    // A headline that drops in from three times its size, outlined, passes through the sizes a step of the square root
    // of two apart, and each letter has a height of its own at each.
    const Typeface& face = Font::Default().FaceFor(U'S', true);
    std::vector<Texture*> pages;
    float inked = 0;
    for (const int pixelsPerEm : {55, 78, 110, 156}) {
        for (const char32_t letter : std::u32string_view(U"Stargazer")) {
            for (const float outline : {0.0f, 3.0f}) {
                const GlyphAtlas::Glyph& glyph = GlyphAtlas::Get(face, letter, pixelsPerEm, outline);
                // A glyph may come without a page; it takes up no room, and a null must not get
                // into the list.
                if (!glyph.page) continue;
                inked += glyph.box.width * glyph.box.height;
                if (std::ranges::find(pages, glyph.page) == pages.end()) pages.push_back(glyph.page);
            }
        }
    }
    ASSERT_FALSE(pages.empty());
    const Vec2 page = pages.front()->Size();
    // Two thirds full, all but the last.
    EXPECT_LE(pages.size(), static_cast<size_t>(std::ceil(inked / (page.x * page.y) * 3 / 2)))
        << inked / (page.x * page.y) << " pages of glyphs";
}

/// Frames of a screen that draws only `drawn`.
void Frames(int count, std::initializer_list<Texture*> drawn) {
    for (int frame = 0; frame < count; ++frame) {
        // Uploading stands in for drawing: it keeps these pages resident while the others grow
        // older frame by frame.
        for (Texture* page : drawn) page->Upload();
        GlyphAtlas::Trim();
        Texture::ReleaseUndrawn();
    }
}

TEST(GlyphAtlas, PagesThatNothingDrawsLeaveTheGraphicsCardWithTheirGlyphs) {
    const support::DeviceWindow window;
    const Typeface& face = Font::Default().FaceFor(U'W', true);
    // A count that grows in from small fills pages with glyphs of sizes that are never shown again.
    std::vector<Texture*> pages;
    for (int pixelsPerEm = 12; pixelsPerEm <= 300; pixelsPerEm += 8) {
        Texture* page = GlyphAtlas::Get(face, U'W', pixelsPerEm, 0).page;
        if (std::ranges::find(pages, page) == pages.end()) pages.push_back(page);
    }
    ASSERT_GT(pages.size(), 2u);
    for (Texture* page : pages) page->Upload();
    const int generation = GlyphAtlas::Generation();

    // The next screen shows its text at one size, which finds room on one of those pages.
    Texture* shown = GlyphAtlas::Get(face, U'A', 20, 0).page;
    // Had the letter opened a page of its own, the count of resident copies below would no longer
    // equal the number of pages collected.
    ASSERT_NE(std::ranges::find(pages, shown), pages.end());
    Frames(60, {shown});
    EXPECT_EQ(Texture::Resident().copies, pages.size()) << "a page stays for a few seconds after its last draw";
    EXPECT_EQ(GlyphAtlas::Generation(), generation);
    // With the 60 before, 300 frames pass without a draw of the other pages, so the limit is held
    // between those two counts.
    Frames(240, {shown});
    EXPECT_EQ(Texture::Resident().copies, 1u);
    EXPECT_NE(GlyphAtlas::Generation(), generation)
        << "the texts that drew from the freed pages lay themselves out again";
    EXPECT_EQ(GlyphAtlas::Get(face, U'A', 20, 0).page, shown) << "what is still shown stays where it is";

    // A glyph of a freed page is made again, with its ink, on a page that is there.
    const GlyphAtlas::Glyph& again = GlyphAtlas::Get(face, U'W', 12, 0);
    ASSERT_TRUE(again.page);
    const Bitmap& page = again.page->Pixels();
    const int left = static_cast<int>(std::lround(again.uv.x * page.width));
    const int top = static_cast<int>(std::lround(again.uv.Max().y * page.height));
    int inked = 0;
    for (int y = top; y < top + static_cast<int>(again.box.height); ++y) {
        for (int x = left; x < left + static_cast<int>(again.box.width); ++x) inked += page.At(x, y).a > 128;
    }
    EXPECT_GT(inked, again.box.width * again.box.height / 8);
}

} // namespace
} // namespace engine
