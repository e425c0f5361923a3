#pragma once
// Where a text breaks into lines, exactly as the font library's wrapped drawing breaks it: a
// label typed letter by letter draws each line on its own (a line that is done keeps its
// picture, only the line being typed is made again), and its words stay on the lines the
// finished text gives them.
//
// The rule (SDL_ttf 2.20's): a line takes as many characters as fit the width (at least one);
// it breaks after the last space, tab or line break among them, or in the middle of a word
// that has none; a line break ('\n', or '\r' while wrapping) always ends a line and is not part
// of it, while the spaces a line breaks after stay at its end; a line break at the very end
// starts no empty line. Without wrapping only '\n' breaks.
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

struct TextLine {
    size_t begin = 0, end = 0;   // bytes of the text
};

// How many characters from the start of `rest` (to the end of the whole text) fit the width.
using FittingCharacters = std::function<int(std::string_view rest)>;

// `fits` is asked once a line, and only when wrapping. An empty text has no lines.
std::vector<TextLine> splitLines(std::string_view utf8, bool wrap, const FittingCharacters& fits);

}  // namespace engine
