// libFuzzer target: the automation script reader (word splitting and the check of every line).
// A script is either accepted whole or refused with status 2; nothing else, never a crash.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/automation/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    int line = 0;
    std::string bad;
    const auto r = engine::automation::ScriptRunner::checkScript(text, &line, &bad);
    if (!r.ok() && (r.code != engine::automation::Result::ScriptError || line < 1 || r.message.empty()))
        std::abort();
    // Splitting alone: quotes and escapes never yield a word with an unescaped line end.
    for (const auto& w : engine::automation::splitWords(text.substr(0, text.find('\n'))))
        if (w.find('\n') != std::string::npos) std::abort();
    return 0;
}
