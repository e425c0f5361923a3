#pragma once
// What the voice tool hands espeak-ng for one text: the text shown on screen, made ready to be
// spoken. Header-only for the tests.
//
// - Everything is spoken from lower case (Turkish rules: I -> ı, İ -> i). A message shown in
//   capitals ("KAYDEDİLDİ.") would otherwise be read word by word, or letter by letter, with
//   the flat pitch of an abbreviation; lower case gives it a sentence's rise and fall.
// - A sentence mark glued to the next word ("vermemiştin.Şimdi") gets its space back, so the
//   two sentences are two sentences.
// - The words of the pronunciation list become phonemes.
// - Commas and sentence ends get a short pause of their own (SSML breaks), so that a child has
//   a moment to take each part in.
#include <cctype>
#include <string>
#include <vector>

#include "../../engine/core/Utf8.h"
#include "Soylenis.h"

struct Duraklar {
    int virgulMs = 0, cumleMs = 0;   // 0: espeak-ng's own pause only
};

// Lower case (unless `kucukHarf` is false), sentence marks spaced, pronunciations applied (the
// list holds each word in lower case too).
inline std::string konusulacakMetin(const std::string& ekrandaki, const std::vector<Soylenis>& liste, bool kucukHarf = true) {
    std::string kucuk = kucukHarf ? engine::utf8::turkishLower(ekrandaki) : ekrandaki, aralikli;
    for (size_t i = 0; i < kucuk.size(); ++i) {
        aralikli += kucuk[i];
        char c = kucuk[i];
        if ((c == '.' || c == '!' || c == '?') && i + 1 < kucuk.size()) {
            unsigned char n = static_cast<unsigned char>(kucuk[i + 1]);
            bool harf = std::isalpha(n) || n >= 0x80;
            if (harf) aralikli += ' ';
        }
    }
    return soylenisUygula(aralikli, liste);
}

// The SSML document espeak-ng reads (with -m): markup-safe text, with the pauses added after
// commas and inner sentence ends. Phoneme spans ([[...]]) pass untouched: a comma there marks
// a secondary stress.
inline std::string ssmlBelgesi(const std::string& konusulacak, Duraklar d) {
    std::string out = "<speak>";
    bool fonem = false;
    auto ara = [&](int ms) { if (ms > 0) out += "<break time=\"" + std::to_string(ms) + "ms\"/>"; };
    for (size_t i = 0; i < konusulacak.size(); ++i) {
        char c = konusulacak[i];
        if (!fonem && konusulacak.compare(i, 2, "[[") == 0) fonem = true;
        else if (fonem && konusulacak.compare(i, 2, "]]") == 0) { out += "]]"; ++i; fonem = false; continue; }
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
        if (fonem) continue;
        bool sonda = konusulacak.find_first_not_of(" .!?", i + 1) == std::string::npos;
        if (c == ',') ara(d.virgulMs);
        else if ((c == '.' || c == '!' || c == '?') && !sonda &&
                 (i + 1 >= konusulacak.size() || konusulacak[i + 1] == ' ')) ara(d.cumleMs);
    }
    return out + "</speak>";
}
