#pragma once
// The voice tool's pronunciation list: whole words (as written, suffix included) that are
// spoken from espeak-ng phonemes instead of from their letters. Header-only for the tests.
#include <cctype>
#include <string>
#include <vector>

struct Soylenis {
    std::string kelime, fonem;
};

// A letter of a word: ASCII letters and digits, any byte of a multi-byte UTF-8 letter, the
// apostrophe that joins a suffix.
inline bool harfMi(unsigned char c) { return std::isalnum(c) || c >= 0x80 || c == '\''; }

// `liste` longest word first. Each whole word of the list becomes "[[phonemes]]".
inline std::string soylenisUygula(const std::string& metin, const std::vector<Soylenis>& liste) {
    std::string out;
    size_t i = 0;
    while (i < metin.size()) {
        bool basta = i == 0 || !harfMi(static_cast<unsigned char>(metin[i - 1]));
        const Soylenis* bulunan = nullptr;
        if (basta)
            for (auto& s : liste) {
                size_t n = s.kelime.size();
                if (metin.compare(i, n, s.kelime) == 0 &&
                    (i + n == metin.size() || !harfMi(static_cast<unsigned char>(metin[i + n])))) {
                    bulunan = &s;
                    break;
                }
            }
        if (bulunan) {
            out += "[[" + bulunan->fonem + "]]";
            i += bulunan->kelime.size();
        } else {
            out += metin[i++];
        }
    }
    return out;
}
