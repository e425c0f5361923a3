#pragma once
// The game's texts: content/texts/<dosya>.tsv, one "key<TAB>text" a line, '#' comments.
// The same string is shown on screen and spoken: its voice clip is voice/<key>.ogg, made from
// it at build time.
#include <string>

namespace metin {

// The text under `anahtar` in texts file `dosya` ("anlatimlar"); "" when the key is missing.
// Each file is read once and kept; a missing file gives one stderr line naming it.
std::string Metin(const std::string& dosya, const std::string& anahtar);

// The voice clip of a text key, as an asset path ("voice/GezegenIci.ogg").
std::string SesDosyasi(const std::string& anahtar);

// Turkish capitals (i -> İ, ı -> I), by ICU's Turkish rules.
std::string BuyukHarf(const std::string& utf8);

// Forgets the cached files (tests that write their own texts).
void Unut();

}  // namespace metin
