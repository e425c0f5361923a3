// libFuzzer target: the texts-table reader (key<TAB>text lines). No key is empty, holds a tab
// or a line end, or begins a comment; no text holds a line end.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "shell/Metinler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const auto& [key, value] : metin::Ayristir(text)) {
        if (key.empty() || key[0] == '#' || key.find('\t') != std::string::npos || key.find('\n') != std::string::npos)
            std::abort();
        if (value.find('\n') != std::string::npos) std::abort();
    }
    return 0;
}
