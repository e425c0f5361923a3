#include "frame/Daktilo.h"

#include "engine/audio/SoundSource.h"
#include "engine/ui/Image.h"

#include <unicode/utf8.h>

#include <algorithm>

size_t KarakterSayisi(const std::string& utf8) {
    int32_t i = 0, n = static_cast<int32_t>(utf8.size());
    size_t sayi = 0;
    while (i < n) {
        U8_FWD_1(utf8.data(), i, n);   // a broken sequence moves on by what ICU skips as one
        ++sayi;
    }
    return sayi;
}

std::string IlkKarakterler(const std::string& utf8, size_t n) {
    int32_t i = 0, uzunluk = static_cast<int32_t>(utf8.size());
    U8_FWD_N(utf8.data(), i, uzunluk, static_cast<int32_t>(std::min<size_t>(n, uzunluk)));
    return utf8.substr(0, static_cast<size_t>(i));
}

engine::Sequence Daktilo(engine::ui::Text* yazi, std::string metin, float delay, engine::SoundSource* harfSesKaynak) {
    size_t uzunluk = KarakterSayisi(metin);
    for (size_t i = 0; i <= uzunluk; ++i) {
        if (yazi) yazi->text = IlkKarakterler(metin, i);
        co_await engine::wait(delay);
    }
    if (harfSesKaynak) harfSesKaynak->stop();
}
