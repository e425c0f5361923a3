#include "frame/SesSecimi.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/platform/Prefs.h"
#include "shell/Sabitler.h"

int SonSestenFarkliSesNo(int adet) {
    int son = engine::prefs().getInt(tercih::SesNo, -1);
    int b = 0;
    if (adet >= 2) {
        do b = engine::random().range(0, adet);
        while (b == son);
    }
    engine::prefs().setInt(tercih::SesNo, b);
    return b;
}

int KayitliSesNo(int adet) {
    int kayitli = engine::prefs().getInt(tercih::SesNo, -1);
    int no = 0;
    if (engine::prefs().has(tercih::SesNo) && kayitli >= 0 && kayitli < adet) no = kayitli;
    else no = engine::random().range(0, std::max(adet, 1));
    engine::prefs().setInt(tercih::SesNo, no);
    return no;
}
