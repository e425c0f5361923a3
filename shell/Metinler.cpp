#include "shell/Metinler.h"

#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

#include "engine/core/App.h"
#include "engine/core/Log.h"

namespace metin {
namespace {

using Tablo = std::unordered_map<std::string, std::string>;

std::map<std::string, Tablo>& onbellek() {
    static std::map<std::string, Tablo> o;
    return o;
}

Tablo yukle(const std::string& dosya) {
    const std::string goreli = "texts/" + dosya + ".tsv";
    std::ifstream f(engine::assetPath(goreli), std::ios::binary);
    if (!f) {
        engine::logLine("missing texts file " + goreli);
        return {};
    }
    std::stringstream ss;
    ss << f.rdbuf();
    return Ayristir(ss.str());
}

}  // namespace

std::unordered_map<std::string, std::string> Ayristir(const std::string& metin) {
    Tablo t;
    std::istringstream in(metin);
    std::string s;
    bool ilk = true;
    while (std::getline(in, s)) {
        if (!s.empty() && s.back() == '\r') s.pop_back();
        if (ilk && s.rfind("\xEF\xBB\xBF", 0) == 0) s.erase(0, 3);
        ilk = false;
        if (s.empty() || s[0] == '#') continue;
        auto tab = s.find('\t');
        if (tab == std::string::npos || tab == 0) continue;
        t.emplace(s.substr(0, tab), s.substr(tab + 1));   // the first line of a key wins
    }
    return t;
}

std::string Metin(const std::string& dosya, const std::string& anahtar) {
    auto& o = onbellek();
    auto it = o.find(dosya);
    if (it == o.end()) it = o.emplace(dosya, yukle(dosya)).first;
    auto m = it->second.find(anahtar);
    return m == it->second.end() ? std::string() : m->second;
}

std::string SesDosyasi(const std::string& anahtar) { return "voice/" + anahtar + ".wav"; }

void Unut() { onbellek().clear(); }

}  // namespace metin
