#pragma once
// Writing the game's sound files: Ogg Vorbis for the game to ship, and, for the tests, the same
// samples as a plain 16-bit WAV beside it (the sound before compression, to compare with).
#include <filesystem>
#include <string>

#include "SesAraclari.h"

namespace ses {

// Vorbis quality -1..10 (3 is about 110 kbit/s for stereo music at 44.1 kHz). `ornekler` is
// interleaved when `kanal` is 2. False, with one stderr line, when the file cannot be written.
bool oggYaz(const std::string& yol, const Tampon& ornekler, int kanal, int hiz, float kalite);

// The samples of an Ogg Vorbis file, decoded (interleaved); false when it cannot be read.
bool oggOku(const std::string& yol, Tampon& ornekler, int& kanal, int& hiz);

// One clip of the generated content: <klasor>/<ad>.ogg, and <wavKlasoru>/<ad>.wav when that
// folder is given. Each is written aside and renamed, so an interrupted build never leaves half
// a clip behind. The codec drops a little of the highest sound, which the ear (and the loudness
// measure) weighs: the Ogg is measured again once written and, where it came out quieter or
// louder than the samples it was made from, encoded again with that made good, so the shipped
// clip sounds as loud as the uncompressed one.
struct KlipCikisi {
    std::filesystem::path klasor, wavKlasoru;
    float kalite = 4.f;
};
bool klipYaz(const KlipCikisi& c, const std::string& ad, const Tampon& ornekler, int kanal, int hiz);

}  // namespace ses
