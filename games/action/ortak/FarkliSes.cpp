/*
 * Picks sound indices that avoid the previous one, in layers: the bare choice, the choice played
 * as an effect, and the choice whose previous index lives in the preference store.
 */
#include "games/action/ortak/FarkliSes.h"

#include "engine/core/Random.h"
#include "engine/platform/Prefs.h"
#include "shell/Sabitler.h"
#include "shell/SesYonetimi.h"

int FarkliSesSec(int adet, int onceki) {
    if (adet <= 0) return -1;
    if (adet == 1) return 0;
    int b;
    // The upper bound is exclusive, so each draw is a valid index. With an onceki of -1 the first
    // draw is accepted.
    do b = engine::random().range(0, adet);
    while (b == onceki);
    return b;
}

int FarkliSesCal(SesYonetimi* ses, const std::vector<engine::AudioClip>& sesler, float seviye, int onceki) {
    int b = FarkliSesSec(int(sesler.size()), onceki);
    if (b >= 0 && ses) ses->EfektSesCal(sesler[size_t(b)], seviye);
    return b;
}

int CarpmaSesiCal(SesYonetimi* ses, const std::vector<engine::AudioClip>& sesler, float seviye) {
    int b = FarkliSesCal(ses, sesler, seviye, engine::prefs().getInt(tercih::SesNo, -1));
    // The index is stored even when ses is null and nothing was played.
    if (b >= 0) engine::prefs().setInt(tercih::SesNo, b);
    return b;
}

int CarpmaSesiSifirla(int adet) {
    if (adet <= 0) return -1;
    int kayitli = engine::prefs().getInt(tercih::SesNo, -1);
    // A stored index can be too large for this game's list: 4 is kept among five clips but redrawn
    // among three.
    if (engine::prefs().has(tercih::SesNo) && kayitli >= 0 && kayitli < adet) return kayitli;
    int b = engine::random().range(0, adet);
    engine::prefs().setInt(tercih::SesNo, b);
    return b;
}
