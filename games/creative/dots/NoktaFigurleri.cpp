/*
 * Turns the text of a figures table into playable figures and a list of problems. A row is cut at
 * '|' into its picture and its chains, a chain at spaces into points, and a point at its comma
 * into two numbers. The first fault in a row refuses that row alone, and reading goes on with the
 * next.
 */
#include "engine/core/CharConv.h"
#include "games/creative/dots/NoktaFigurleri.h"
#include "engine/platform/Asset.h"

#include <charconv>
#include <fstream>

#include "engine/core/App.h"
#include "engine/core/TextTable.h"

namespace {

// The parts are views into s, so its text must outlive them. There is one part more than there are
// separators: even an empty s yields one empty part, which is why parcalar[0] below always exists.
std::vector<std::string_view> bol(std::string_view s, char ayrac) {
    std::vector<std::string_view> out;
    while (true) {
        size_t i = s.find(ayrac);
        out.push_back(s.substr(0, i));
        if (i == std::string_view::npos) break;
        s.remove_prefix(i + 1);
    }
    return out;
}

// The number must use up the whole text. In the point 300,36,5 the second half is 36,5, where
// parsing stops at the comma, so the point is refused.
bool sayi(std::string_view s, float& out) {
    auto [p, ec] = engine::fromChars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// "x,y x,y ..." -> points; false at the first token that is not a number pair.
bool noktalar(std::string_view s, std::vector<engine::Vec2>& out, std::string& hata) {
    for (std::string_view t : bol(s, ' ')) {
        if (t.empty()) continue;
        size_t v = t.find(',');
        engine::Vec2 p;
        if (v == std::string_view::npos || !sayi(t.substr(0, v), p.x) || !sayi(t.substr(v + 1), p.y)) {
            hata.assign(1, '\'').append(t).append("' is not a dot position x,y");
            return false;
        }
        out.push_back(p);
    }
    return true;
}

}  // namespace

std::string BitirilemezSebebi(const NoktaFiguru& f) {
    if (f.guruplar.empty()) return "it has no chain of dots";
    for (size_t g = 0; g < f.guruplar.size(); ++g)
        if (f.guruplar[g].empty()) return std::string("chain ").append(std::to_string(g + 1)).append(" has no dots");
    return {};
}

NoktaFiguruOkuma NoktaFigurleriniOku(std::string_view icerik) {
    NoktaFiguruOkuma o;
    engine::TextTable t = engine::parseTextTable(icerik);
    for (auto& p : t.problems) o.sorunlar.push_back(std::string("line ").append(p));
    for (const engine::TextRow& satir : t.rows) {
        NoktaFiguru f;
        f.anahtar = satir.key;
        auto parcalar = bol(satir.text, '|');
        f.resim = std::string(parcalar[0]);
        std::string hata;
        for (size_t i = 1; i < parcalar.size() && hata.empty(); ++i) {
            std::vector<engine::Vec2> gurup;
            // Nothing between two bars parses without error into a chain of no dots. It is kept,
            // so BitirilemezSebebi can refuse the figure and name the chain by its number.
            if (noktalar(parcalar[i], gurup, hata)) f.guruplar.push_back(std::move(gurup));
        }
        if (hata.empty()) hata = BitirilemezSebebi(f);
        if (!hata.empty()) {
            std::string s = "line ";
            s += std::to_string(satir.line);
            s += ": figure ";
            s += f.anahtar;
            s += " refused, it could never be finished: ";
            s += hata;
            o.sorunlar.push_back(std::move(s));
            continue;
        }
        o.figurler.push_back(std::move(f));
    }
    return o;
}

NoktaFiguruOkuma NoktaFigurDosyasiniOku(const std::string& goreliYol) {
    auto icerik = engine::asset::readAll(goreliYol);
    if (!icerik) {
        NoktaFiguruOkuma o;
        o.sorunlar.push_back("missing figures file " + goreliYol);
        return o;
    }
    return NoktaFigurleriniOku(*icerik);
}
