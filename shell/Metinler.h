#pragma once
// The game's texts: content/texts/<dosya>.tsv, one "key<TAB>text" a line, '#' comments.
// The same string is shown on screen and spoken: its voice clip is voice/<key>.wav, made from
// it at build time.
#include <string>
#include <unordered_map>

namespace metin {

// The text under `anahtar` in texts file `dosya` ("anlatimlar"); "" when the key is missing.
// Each file is read once and kept; a missing file gives one stderr line naming it.
std::string Metin(const std::string& dosya, const std::string& anahtar);

// The key -> text table of a texts file's contents (a leading byte-order mark, CR line ends,
// comments, lines without a key and later lines of a key are passed over).
std::unordered_map<std::string, std::string> Ayristir(const std::string& metin);

// The voice clip of a text key, as an asset path ("voice/GezegenIci.wav").
std::string SesDosyasi(const std::string& anahtar);

// Forgets the cached files (tests that write their own texts).
void Unut();

}  // namespace metin
