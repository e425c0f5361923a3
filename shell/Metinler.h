#pragma once
// The game's texts: content/texts/<dosya>.tsv, one "key<TAB>text" a line, '#' comments.
// The same string is shown on screen and spoken: its voice clip is voice/<key>.ogg, made from
// it at build time.
#include <string>
#include <vector>

namespace metin {

// The text under `anahtar` in texts file `dosya` ("anlatimlar"); "" when the key is missing.
// Each file is read once and kept; a missing file gives one stderr line naming it.
std::string Metin(const std::string& dosya, const std::string& anahtar);

// The one table of what the game shows and says: every text of every texts file, keyed by
// its text key. Keys are unique across the files (a key names its voice clip).
struct Kayit {
    std::string dosya, anahtar, metin;
};
std::vector<Kayit> Hepsi();

// The text under `anahtar` in whichever texts file holds it; "" when none does.
std::string Yazi(const std::string& anahtar);

// The key whose text is exactly `metin`; "" when no text of the table reads so. The voice
// finds a shown text's clip by it, so a caption and its clip can never differ.
std::string AnahtariBul(const std::string& metin);

// The voice clip of a text key, as an asset path ("voice/GezegenIci.ogg").
// The folder every spoken clip is in (texts, learn sentences, figures' names).
inline constexpr const char* kSesKlasoru = "voice/";
std::string SesDosyasi(const std::string& anahtar);

// Turkish capitals (i -> İ, ı -> I), by ICU's Turkish rules.
std::string BuyukHarf(const std::string& utf8);

// Forgets the cached files (tests that write their own texts).
void Unut();

}  // namespace metin
