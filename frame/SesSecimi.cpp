/*
 * Picks a sound index, either by drawing again until it differs from the previous one or by
 * keeping the stored one while it is still in range.
 */
#include "frame/SesSecimi.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/platform/Prefs.h"
#include "shell/Sabitler.h"

int OncekindenFarkliSesNo(int adet, int onceki) {
    int b = 0;
    if (adet >= 2) {
        do b = engine::random().range(0, adet);
        while (b == onceki);
    }
    return b;
}

int SonSestenFarkliSesNo(int adet) {
    int b = OncekindenFarkliSesNo(adet, engine::prefs().getInt(tercih::SesNo, -1));
    engine::prefs().setInt(tercih::SesNo, b);
    return b;
}

int KayitliSesNo(int adet) {
    int kayitli = engine::prefs().getInt(tercih::SesNo, -1);
    int no = 0;
    // With 3 sounds a stored 2 is kept, a stored 3 redrawn.
    if (engine::prefs().has(tercih::SesNo) && kayitli >= 0 && kayitli < adet) no = kayitli;
    else no = engine::random().range(0, std::max(adet, 1));
    engine::prefs().setInt(tercih::SesNo, no);
    return no;
}
