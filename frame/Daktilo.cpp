#include "frame/Daktilo.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Image.h"

size_t KarakterSayisi(const std::string& utf8) { return engine::utf8::count(utf8); }

std::string IlkKarakterler(const std::string& utf8, size_t n) {
    return std::string(engine::utf8::prefix(utf8, n));
}

engine::Sequence Daktilo(engine::ui::Text* yazi, std::string metin, float delay, engine::SoundSource* harfSesKaynak) {
    const size_t uzunluk = KarakterSayisi(metin);
    const double bas = engine::time().now();
    // The same small tolerance as the engine's waits: 3 x 0.02 s reached in 3 x 0.02 s.
    auto vakti = [&](size_t adet) { return double(adet) * double(delay) <= engine::time().now() - bas + 1e-7; };
    size_t gosterilen = 0;
    if (yazi) {
        yazi->text.clear();
        yazi->fitText = metin;   // a label that fits its box keeps the size of the whole text
    }
    while (gosterilen < uzunluk || !vakti(uzunluk + 1)) {
        co_await engine::nextFrame();
        size_t n = gosterilen;
        if (delay <= 0.f) n = uzunluk;
        while (n < uzunluk && vakti(n + 1)) ++n;
        if (n != gosterilen && yazi) yazi->text = IlkKarakterler(metin, n);
        gosterilen = n;
        if (delay <= 0.f) break;
    }
    if (harfSesKaynak) harfSesKaynak->stop();
}
