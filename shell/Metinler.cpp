/*
 * Reads the tab-separated text files and answers lookups from two separate caches. Metin loads one
 * file on demand and keeps its table, while Yazi and AnahtariBul share a pair of opposite maps
 * built from all files on first use. Unut empties both, and the next lookup reads the files again.
 */
#include "shell/Metinler.h"

#include <fstream>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/TextTable.h"
#include "engine/core/Utf8.h"
#include "engine/platform/Asset.h"

namespace metin {
namespace {

using Tablo = std::unordered_map<std::string, std::string>;

std::map<std::string, Tablo>& onbellek() {
    static std::map<std::string, Tablo> o;
    return o;
}

// A missing file yields an empty table, which Metin caches like a full one, so the log line
// appears once and not on every lookup. For a key repeated in the file, emplace keeps the first
// row.
Tablo yukle(const std::string& dosya) {
    Tablo t;
    const std::string goreli = "texts/" + dosya + ".tsv";
    auto icerik = engine::asset::readAll(goreli);
    if (!icerik) {
        engine::logLine("missing texts file " + goreli);
        return t;
    }
    for (auto& satir : engine::parseTextTable(*icerik).rows) t.emplace(satir.key, satir.text);
    return t;
}

}  // namespace

std::string Metin(const std::string& dosya, const std::string& anahtar) {
    auto& o = onbellek();
    auto it = o.find(dosya);
    if (it == o.end()) it = o.emplace(dosya, yukle(dosya)).first;
    auto m = it->second.find(anahtar);
    return m == it->second.end() ? std::string() : m->second;
}

std::vector<Kayit> Hepsi() {
    std::vector<Kayit> out;
    for (const std::string& yol : engine::asset::list("texts", ".tsv")) {
        auto icerik = engine::asset::readAll(yol);
        if (!icerik) continue;
        // "texts/anlatimlar.tsv" becomes "anlatimlar": the folder goes first, then the four
        // characters of ".tsv".
        std::string dosya = yol.substr(yol.rfind('/') + 1);
        dosya = dosya.substr(0, dosya.size() - 4);
        for (auto& satir : engine::parseTextTable(*icerik).rows) out.push_back({dosya, satir.key, satir.text});
    }
    return out;
}

namespace {
// key -> text and text -> key over every file, built once.
struct TersTablo {
    std::unordered_map<std::string, std::string> metin, anahtar;
};
std::optional<TersTablo>& tersOnbellek() {
    static std::optional<TersTablo> t;
    return t;
}
TersTablo& tumu() {
    auto& t = tersOnbellek();
    if (!t) {
        t.emplace();
        for (auto& k : Hepsi()) {
            t->metin.emplace(k.anahtar, k.metin);
            // Where two keys share the same text, the first one listed wins, so AnahtariBul
            // returns that key for both.
            t->anahtar.emplace(k.metin, k.anahtar);
        }
    }
    return *t;
}
}  // namespace

std::string Yazi(const std::string& anahtar) {
    auto& m = tumu().metin;
    auto it = m.find(anahtar);
    return it == m.end() ? std::string() : it->second;
}

std::string AnahtariBul(const std::string& metin) {
    auto& a = tumu().anahtar;
    auto it = a.find(metin);
    return it == a.end() ? std::string() : it->second;
}

std::string SesDosyasi(const std::string& anahtar) { return kSesKlasoru + anahtar + ".ogg"; }

std::string BuyukHarf(const std::string& utf8) { return engine::utf8::turkishUpper(utf8); }

void Unut() {
    onbellek().clear();
    tersOnbellek().reset();
}

}  // namespace metin
