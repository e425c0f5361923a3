#include "engine/render/TextLines.h"

#include <algorithm>

#include "engine/core/Utf8.h"

namespace engine {

namespace {
// A byte-order mark takes no room and is no character to the font library's count.
bool byteOrderMark(std::string_view ch) {
    const int32_t c = utf8::decode(ch);
    return c == 0xFEFF || c == 0xFFFE;
}
}  // namespace

std::vector<TextLine> splitLines(std::string_view text, bool wrap, const FittingCharacters& fits) {
    std::vector<TextLine> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        TextLine line{pos, 0};
        const int room = wrap ? std::max(1, fits(text.substr(pos))) : 0;
        int taken = 0;
        size_t afterBreakable = 0;   // just past the last space or tab (0: none on this line)
        bool ended = false;          // by a line break
        while (pos < text.size()) {
            const size_t at = pos;
            pos = utf8::next(text, pos);
            const std::string_view ch = text.substr(at, pos - at);
            if (byteOrderMark(ch)) continue;
            ++taken;
            const char c = ch.size() == 1 ? ch[0] : 0;
            const bool newline = c == '\n' || (wrap && c == '\r');
            if (newline) {
                line.end = at;
                ended = true;
                break;
            }
            if (wrap && (c == ' ' || c == '\t')) afterBreakable = pos;
            if (taken == room) break;
        }
        if (!ended) {
            // full: back to just after its last space, unless the text ends here
            if (afterBreakable && pos < text.size()) pos = afterBreakable;
            line.end = pos;
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace engine
