// libFuzzer target: the texts-table reader (key<TAB>text lines), shared by the game, the voice
// tool and the content gallery. Every line is a row, a comment or a reported problem; no key is
// empty, repeated, or holds a tab or a line end; no text holds a line end.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unordered_set>

#include "engine/core/TextTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const engine::TextTable t = engine::parseTextTable(text);
    std::unordered_set<std::string> keys;
    int last = 0;
    for (const auto& r : t.rows) {
        if (r.key.empty() || r.key[0] == '#' || r.key.find('\t') != std::string::npos ||
            r.key.find('\n') != std::string::npos || !keys.insert(r.key).second)
            std::abort();
        if (r.text.find('\n') != std::string::npos || r.line <= last) std::abort();
        last = r.line;
    }
    return 0;
}
