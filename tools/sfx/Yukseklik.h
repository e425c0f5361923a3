#pragma once
// Loudness as people hear it (EBU R128 integrated loudness, in LUFS), measured and matched at
// build time, so that every voice clip sounds equally loud and the music sits under the voice.
#include "SesAraclari.h"

namespace ses {

// The targets. Speech is the reference; the music is mixed well under it, so that a narration
// over it is easy to follow even before the music is turned down under speech.
constexpr double kKonusmaLufs = -16.0;
constexpr double kMuzikLufs = -18.0;

// Integrated loudness of interleaved samples; -HUGE_VAL when too short or silent to tell
// (under 0.4 s, the length of one measuring block).
double yukseklikLufs(const Tampon& ornekler, int kanal, int hiz);

// The level a listener compares two versions of one clip by: its integrated loudness (LUFS)
// when it is long enough to have one, else its RMS level (dBFS) - a click is shorter than a
// loudness block.
double duyulanSeviye(const Tampon& ornekler, int kanal, int hiz);

// Brings the clip to `hedefLufs` with its peaks held under `tepeDb` dBFS by a soft limiter,
// measured again after limiting until it is on target (within 0.05 LU). False when it cannot be
// measured.
bool yukseklikAyarla(Tampon& ornekler, int kanal, int hiz, double hedefLufs, double tepeDb);

}  // namespace ses
