// Where a text breaks into lines: the same places as the font library's wrapped drawing, so a
// label typed a line at a time looks, when done, like the same text drawn whole.
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/Utf8.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLines.h"

using namespace engine;

namespace {

// Each TextLine is a half-open range of bytes, so end - begin is its length. An empty range gives
// "", which is how the cases see a blank line.
std::vector<std::string> linesOf(const std::string& text, const std::vector<TextLine>& lines) {
    std::vector<std::string> out;
    for (const TextLine& l : lines) out.push_back(text.substr(l.begin, l.end - l.begin));
    return out;
}

// Every character one unit wide: `width` of them fit (counted as code points, as the font counts).
FittingCharacters monospace(int width) {
    // Asked with the text from a line's start on, it answers in characters, not bytes: "Güneş" is
    // 7 bytes but counts as 5. It also counts spaces and line breaks in the rest, so finding a
    // better place to break is left to splitLines.
    return [width](std::string_view rest) {
        int n = 0;
        for (size_t i = 0; i < rest.size(); i = utf8::next(rest, i)) ++n;
        return std::min(n, width);
    };
}

// `width` is in characters, while the expected `lines` are whole strings: a space or tab stays at
// the end of the line it closes, a line break belongs to neither side.
struct SplitCase {
    const char* what;
    std::string text;
    bool wrap;
    int width;
    std::vector<std::string> lines;
};

}  // namespace

TEST(TextLines, BreakWhereTheFontLibraryBreaks) {
    // Two traced by hand. "Güneş ışığı çok" with room for 13: the first 13 characters end in "ç",
    // so the line goes back to just after the space, the 12th character, and "çok" starts the
    // next. "abc def ghi" with room for 7: "abc def" would fit, but its last space is the 4th
    // character, so the first line is "abc " and the remaining 7 characters fit whole. In the last
    // case monospace would count the mark as a character, yet "abcd" must still fit in 4.
    const SplitCase cases[] = {
        {"empty", "", true, 10, {}},
        {"fits", "Ay", true, 10, {"Ay"}},
        {"breaks after the last space that fits, keeping it", "Güneş ışığı çok", true, 13, {"Güneş ışığı ", "çok"}},
        {"Turkish letters count as one character each", "Güneş ışığı çok", true, 6, {"Güneş ", "ışığı ", "çok"}},
        {"a word that fills the line to its end goes to the next", "abc def ghi", true, 7, {"abc ", "def ghi"}},
        {"a word longer than the line is cut", "abcdefghij", true, 4, {"abcd", "efgh", "ij"}},
        {"a long word after a short one starts its own line", "ab cdefghij", true, 4, {"ab ", "cdef", "ghij"}},
        {"a line break ends a line and is not part of it", "Ay\nDünya", true, 20, {"Ay", "Dünya"}},
        {"two line breaks leave an empty line", "Ay\n\nDünya", true, 20, {"Ay", "", "Dünya"}},
        {"a line break at the end starts no line", "Ay\n", true, 20, {"Ay"}},
        {"a carriage return breaks while wrapping", "Ay\rDünya", true, 20, {"Ay", "Dünya"}},
        {"a tab is a place to break", "ab\tcd ef", true, 4, {"ab\t", "cd ", "ef"}},
        {"a line break inside the room wins over the width", "abc\ndefgh ij", true, 6, {"abc", "defgh ", "ij"}},
        {"without wrapping only line breaks count", "Güneş ışığı çok\nAy", false, 3, {"Güneş ışığı çok", "Ay"}},
        {"without wrapping a carriage return is a character", "Ay\rDünya", false, 3, {"Ay\rDünya"}},
        {"room for nothing still takes a character a line", "abc", true, 0, {"a", "b", "c"}},
        {"a byte-order mark takes no room", "\xEF\xBB\xBF" "abcd ef", true, 4, {"\xEF\xBB\xBF" "abcd", " ef"}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Whole vectors are compared, so a blank line too many at the end fails as surely as a
        // wrong break.
        EXPECT_EQ(linesOf(c.text, splitLines(c.text, c.wrap, monospace(c.width))), c.lines);
    }
}

// Room is asked for once a line, from that line's first character to the end of the text. With 4
// every time, "bir " and "iki " are taken off in turn. The last answer is more than the 2
// characters left in "üç", so an answer past the end has to be accepted.
TEST(TextLines, EachLineAsksForTheRoomOfTheRestOfTheText) {
    std::vector<std::string> asked;
    // The lines returned are dropped here; only the recorded questions matter.
    splitLines("bir iki üç", true, [&](std::string_view rest) {
        asked.emplace_back(rest);
        return 4;
    });
    EXPECT_EQ(asked, (std::vector<std::string>{"bir iki üç", "iki üç", "üç"}));
}

// The block a layout gives is the one the library draws the whole text into, for both passes.
TEST_F(RenderTest, TheLaidOutBlockIsTheSizeOfTheTextsPicture) {
    Renderer& r = RenderSystem::get()->renderer();
    // `px` is the letter size and `width` the room to wrap in; the unwrapped cases pass 0 for it.
    struct Case {
        std::string text;
        float px, width;
        HAlign align;
        bool wrap;
        float outline;
    };
    const std::string uzun = "Uzay gemisini ok düğmeleriyle yukarı ve aşağı uçur. Köşedeki düğmeye basarsan "
                             "ekranın üstüne ya da altına dokunarak da uçurabilirsin.";
    const Case cases[] = {
        {uzun, 22, 300, HAlign::Left, true, 0},
        {uzun, 22, 300, HAlign::Center, true, 3},
        {uzun, 30, 250, HAlign::Right, true, 2},
        {"Ay", 22, 300, HAlign::Left, true, 0},               // one left line: only as wide as it is
        {"Ay", 22, 300, HAlign::Center, true, 2},             // centred: as wide as the wrap
        {"Çokçokuzunbirkelimeİşte", 30, 80, HAlign::Center, true, 0},
        {"Bir\nİkinci satır\n\nÜç", 20, 0, HAlign::Center, false, 2},   // unwrapped: its widest line
        {"Güneş\n", 20, 0, HAlign::Left, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " at " + std::to_string(int(c.px)) + " px");
        TextStyle st;
        st.pixelSize = c.px;
        st.hAlign = c.align;
        st.wrap = c.wrap;
        st.outlinePixels = c.outline;
        // The layout and the drawn images get the same text, style and width, so a difference in
        // size can only come from how each works it out.
        Renderer::TextBlock b = r.layoutText(c.text, st, c.width);
        Renderer::TextImage fill = r.textImage(c.text, st, c.width, false);
        ASSERT_TRUE(fill.texture);
        EXPECT_EQ(b.fill.w, fill.w);
        EXPECT_EQ(b.fill.h, fill.h);
        // The image has no line step to compare with, so it is only checked to be positive.
        EXPECT_GT(b.fill.lineSkip, 0);
        // The last argument of textImage picks the outline pass. Its block is compared separately
        // from the fill's, and a style without an outline must leave that block's width at 0.
        if (c.outline > 0) {
            Renderer::TextImage ol = r.textImage(c.text, st, c.width, true);
            ASSERT_TRUE(ol.texture);
            EXPECT_EQ(b.outline.w, ol.w);
            EXPECT_EQ(b.outline.h, ol.h);
        } else {
            EXPECT_EQ(b.outline.w, 0);
        }
    }
}
