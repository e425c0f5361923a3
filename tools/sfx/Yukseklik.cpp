/*
 * Measures loudness with libebur128 and drives a clip to a target by alternating limiting,
 * measuring and gain. A level that can't be measured travels as -HUGE_VAL, which is detected with
 * std::isfinite.
 */
#include "Yukseklik.h"

#include <ebur128.h>

namespace ses {

double yukseklikLufs(const Tampon& ornekler, int kanal, int hiz) {
    ebur128_state* st = ebur128_init(unsigned(kanal), unsigned(hiz), EBUR128_MODE_I);
    if (!st) return -HUGE_VAL;
    double lufs = -HUGE_VAL;
    if (ebur128_add_frames_float(st, ornekler.data(), ornekler.size() / size_t(kanal)) == EBUR128_SUCCESS &&
        ebur128_loudness_global(st, &lufs) != EBUR128_SUCCESS)
        lufs = -HUGE_VAL;
    ebur128_destroy(&st);
    return lufs;
}

double duyulanSeviye(const Tampon& t, int kanal, int hiz) {
    double lufs = yukseklikLufs(t, kanal, hiz);
    if (std::isfinite(lufs)) return lufs;
    double kare = 0;
    for (float v : t) kare += double(v) * v;
    // Mean square over the samples of all channels together: a constant 0.5 gives about -6.02 dB.
    return t.empty() || kare <= 0 ? -HUGE_VAL : 10 * std::log10(kare / double(t.size()));
}

bool yukseklikAyarla(Tampon& t, int kanal, int hiz, double hedefLufs, double tepeDb) {
    const float tavan = dbdenKazanc(tepeDb);
    for (int tur = 0; tur < 6; ++tur) {
        // the loud syllables and drum hits are rounded off rather than clipped
        if (tepe(t) > tavan * 0.8f) yumusakSinirla(t, tavan * 0.8f, tavan);
        double simdi = yukseklikLufs(t, kanal, hiz);
        if (!std::isfinite(simdi)) return false;
        if (std::fabs(simdi - hedefLufs) < 0.05) return true;
        // Being 2 dB too quiet gives a gain of about 1.26. The next round limits the raised peaks,
        // which can lower the loudness again, hence the repeat.
        float k = dbdenKazanc(hedefLufs - simdi);
        for (float& v : t) v *= k;
    }
    // The gain from the last round has not been limited yet.
    if (tepe(t) > tavan * 0.8f) yumusakSinirla(t, tavan * 0.8f, tavan);
    return std::fabs(yukseklikLufs(t, kanal, hiz) - hedefLufs) < 0.1;
}
}  // namespace ses
