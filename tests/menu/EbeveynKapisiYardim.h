#pragma once
// What a grown-up does at the links' gate: reads the question on the screen and types its
// answer on the number keys. The number words are the test's own, not the game's.
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "support/GameTest.h"

namespace ebeveyn {

inline std::optional<int> SayiOku(const std::string& kelime) {
    static const std::map<std::string, int> sayilar = {
        {"sıfır", 0}, {"bir", 1},  {"iki", 2},  {"üç", 3},  {"dört", 4},  {"beş", 5},  {"altı", 6},
        {"yedi", 7},  {"sekiz", 8}, {"dokuz", 9}, {"Sıfır", 0}, {"Bir", 1}, {"İki", 2}, {"Üç", 3},
        {"Dört", 4},  {"Beş", 5},  {"Altı", 6}, {"Yedi", 7}, {"Sekiz", 8}, {"Dokuz", 9}};
    auto it = sayilar.find(kelime);
    if (it == sayilar.end()) return std::nullopt;
    return it->second;
}

inline std::string Soru() {
    engine::Object* o = engine::World::findIncludingInactive("soruYazi");
    auto* t = o ? o->get<engine::ui::Text>() : nullptr;
    return t ? t->text : std::string();
}

// The answer to the question shown now, as a grown-up works it out: "<a> çarpı <b> kaç eder?".
inline std::optional<int> Cevap() {
    std::istringstream in(Soru());
    std::string a, carpi, b, kac, eder;
    in >> a >> carpi >> b >> kac >> eder;
    if (carpi != "çarpı" || kac != "kaç" || eder != "eder?") return std::nullopt;
    auto x = SayiOku(a), y = SayiOku(b);
    if (!x || !y) return std::nullopt;
    return *x * *y;
}

// Types `sayi` on the gate's number keys, one tap a digit.
inline engine::automation::Result Yaz(engine::automation::Driver& d, int sayi) {
    for (char c : std::to_string(sayi)) {
        auto r = d.click(std::string("RakamTiklandi:") + c);
        if (!r.ok()) return r;
    }
    return {};
}

// Answers the gate that has just been asked for (its box pops open within 0.3 s).
inline engine::automation::Result Gec(engine::automation::Driver& d) {
    d.wait(0.4);
    auto cevap = Cevap();
    if (!cevap) return engine::automation::Result::fail("the gate asks something unreadable: \"" + Soru() + "\"");
    return Yaz(d, *cevap);
}

}  // namespace ebeveyn
