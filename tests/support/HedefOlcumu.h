#pragma once
// Measuring what a child touches, from the scene dump (`dump-scene`): every drawn object's
// `screenRect` and every touchable object's `hitRect`, in screen pixels. A target is finger-sized
// when its touch area is at least 8 % of the screen's short side (about 1.5 cm on a 10-inch
// tablet) and it is drawn at least 6 % of it; the games are measured on a 16:9 screen, a 4:3
// tablet and a 20:9 phone.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace hedef {

// --- a small JSON reader, enough for the dump ---

struct Json {
    enum class Tur { Yok, Bool, Sayi, Yazi, Dizi, Nesne } tur = Tur::Yok;
    bool b = false;
    double sayi = 0;
    std::string yazi;
    std::vector<Json> dizi;
    std::map<std::string, Json> nesne;

    const Json* operator[](const std::string& k) const {
        auto it = nesne.find(k);
        return it == nesne.end() ? nullptr : &it->second;
    }
};

struct JsonOkuyucu {
    const std::string& s;
    size_t i = 0;
    bool hata = false;

    void bosluk() {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    }
    bool bekle(char c) {
        bosluk();
        if (i < s.size() && s[i] == c) { ++i; return true; }
        hata = true;
        return false;
    }
    std::string yazi() {
        std::string o;
        if (!bekle('"')) return o;
        while (i < s.size() && s[i] != '"') {
            char c = s[i++];
            if (c != '\\' || i >= s.size()) { o += c; continue; }
            char e = s[i++];
            switch (e) {
                case 'n': o += '\n'; break;
                case 't': o += '\t'; break;
                case 'r': o += '\r'; break;
                case 'u': {   // only control characters are written this way by the dump
                    o += char(std::strtol(s.substr(i, 4).c_str(), nullptr, 16));
                    i += 4;
                    break;
                }
                default: o += e;
            }
        }
        if (i >= s.size()) hata = true;
        ++i;
        return o;
    }
    Json deger() {
        Json j;
        bosluk();
        if (i >= s.size()) { hata = true; return j; }
        char c = s[i];
        if (c == '{') {
            j.tur = Json::Tur::Nesne;
            ++i;
            bosluk();
            if (i < s.size() && s[i] == '}') { ++i; return j; }
            while (!hata) {
                bosluk();
                std::string k = yazi();
                if (!bekle(':')) break;
                j.nesne[k] = deger();
                bosluk();
                if (i < s.size() && s[i] == ',') { ++i; continue; }
                bekle('}');
                break;
            }
        } else if (c == '[') {
            j.tur = Json::Tur::Dizi;
            ++i;
            bosluk();
            if (i < s.size() && s[i] == ']') { ++i; return j; }
            while (!hata) {
                j.dizi.push_back(deger());
                bosluk();
                if (i < s.size() && s[i] == ',') { ++i; continue; }
                bekle(']');
                break;
            }
        } else if (c == '"') {
            j.tur = Json::Tur::Yazi;
            j.yazi = yazi();
        } else if (s.compare(i, 4, "true") == 0) {
            j.tur = Json::Tur::Bool, j.b = true, i += 4;
        } else if (s.compare(i, 5, "false") == 0) {
            j.tur = Json::Tur::Bool, i += 5;
        } else if (s.compare(i, 4, "null") == 0) {
            i += 4;
        } else {
            char* son = nullptr;
            j.tur = Json::Tur::Sayi;
            j.sayi = std::strtod(s.c_str() + i, &son);
            if (son == s.c_str() + i) hata = true;
            i = size_t(son - s.c_str());
        }
        return j;
    }
};

inline std::optional<Json> JsonOku(const std::string& metin) {
    JsonOkuyucu o{metin};
    Json j = o.deger();
    o.bosluk();
    if (o.hata || o.i != metin.size()) return std::nullopt;
    return j;
}

// --- rectangles and screens ---

// Screen pixels from the top-left, y down.
struct Dikdortgen {
    float x = 0, y = 0, w = 0, h = 0;
    float sag() const { return x + w; }
    float alt() const { return y + h; }
    float kisa() const { return std::min(w, h); }
    // Share an area (touching edges do not count).
    bool ortusur(const Dikdortgen& o) const {
        return x < o.sag() && o.x < sag() && y < o.alt() && o.y < alt();
    }
    std::string yazi() const {
        std::ostringstream s;
        s << "(" << x << ", " << y << " " << w << "x" << h << ")";
        return s.str();
    }
};

struct Ekran {
    int w, h;
    float kisaKenar() const { return float(std::min(w, h)); }
    std::string ad() const { return std::to_string(w) + "x" + std::to_string(h); }
    Dikdortgen tamami() const { return {0, 0, float(w), float(h)}; }
};

// 16:9, a 4:3 tablet, a 20:9 phone.
inline const std::vector<Ekran>& UcEkran() {
    static const std::vector<Ekran> e{{1280, 720}, {2048, 1536}, {2400, 1080}};
    return e;
}

inline constexpr float kDokunmaOrani = 0.08f;   // touch area, of the short side
inline constexpr float kCizimOrani = 0.06f;     // drawn size, of the short side

// --- the dump ---

struct SahneNesnesi {
    std::string ad, sahne, etiket, sprite, yazi;
    bool aktif = false;
    std::vector<std::string> bilesenler;
    std::optional<Dikdortgen> ekranRect;   // screenRect: what it draws
    std::optional<Dikdortgen> hitRect;     // where a finger takes it
    bool bilesenVar(const std::string& tur) const {
        return std::find(bilesenler.begin(), bilesenler.end(), tur) != bilesenler.end();
    }
};

using Sahne = std::vector<SahneNesnesi>;

inline std::optional<Dikdortgen> dikdortgenOku(const Json* j) {
    if (!j || j->tur != Json::Tur::Nesne) return std::nullopt;
    auto sayi = [&](const char* k) { const Json* v = (*j)[k]; return v ? float(v->sayi) : 0.f; };
    return Dikdortgen{sayi("x"), sayi("y"), sayi("w"), sayi("h")};
}

// The dump's objects; empty (and `hata` set) when the text is not the dump's JSON.
inline Sahne SahneyiOku(const std::string& dokum, std::string* hata = nullptr) {
    Sahne out;
    auto j = JsonOku(dokum);
    if (!j || j->tur != Json::Tur::Dizi) {
        if (hata) *hata = "not a scene dump";
        return out;
    }
    for (const Json& n : j->dizi) {
        SahneNesnesi o;
        auto yaziAl = [&](const char* k) { const Json* v = n[k]; return v ? v->yazi : std::string(); };
        o.ad = yaziAl("name");
        o.sahne = yaziAl("scene");
        o.etiket = yaziAl("tag");
        o.sprite = yaziAl("sprite");
        o.yazi = yaziAl("text");
        if (const Json* a = n["active"]) o.aktif = a->b;
        if (const Json* c = n["components"])
            for (const Json& k : c->dizi) o.bilesenler.push_back(k.yazi);
        o.ekranRect = dikdortgenOku(n["screenRect"]);
        o.hitRect = dikdortgenOku(n["hitRect"]);
        out.push_back(std::move(o));
    }
    return out;
}

// Active objects whose name is `ad` (or starts with it, when `onEk`: copies of a template).
inline std::vector<const SahneNesnesi*> Bul(const Sahne& s, const std::string& ad, bool onEk = false) {
    std::vector<const SahneNesnesi*> out;
    for (const SahneNesnesi& o : s)
        if (o.aktif && (onEk ? o.ad.starts_with(ad) : o.ad == ad)) out.push_back(&o);
    return out;
}

// What is wrong with a target's size on this screen ("" when it is finger-sized): its touch
// area at least 8 % of the short side both ways, and its picture at least 6 %. `cizim` is the
// object that draws it when that is another one (a button's icon).
inline std::string ParmakBoyu(const SahneNesnesi& hedef, Ekran e, const SahneNesnesi* cizim = nullptr) {
    std::ostringstream s;
    const float enAzDokunma = kDokunmaOrani * e.kisaKenar(), enAzCizim = kCizimOrani * e.kisaKenar();
    if (!hedef.hitRect) s << hedef.ad << ": no hitRect at " << e.ad() << "; ";
    else if (hedef.hitRect->kisa() < enAzDokunma)
        s << hedef.ad << ": touch area " << hedef.hitRect->yazi() << " under " << enAzDokunma << " px at " << e.ad()
          << "; ";
    const SahneNesnesi& c = cizim ? *cizim : hedef;
    if (!c.ekranRect) s << c.ad << ": no screenRect at " << e.ad() << "; ";
    else if (c.ekranRect->kisa() < enAzCizim)
        s << c.ad << ": drawn " << c.ekranRect->yazi() << " under " << enAzCizim << " px at " << e.ad() << "; ";
    return s.str();
}

// Pairs of the two lists whose rectangles share an area (hitRect when `dokunma`, else
// screenRect); the same object in both lists is not a pair.
inline std::string Ortusenler(const std::vector<const SahneNesnesi*>& a, const std::vector<const SahneNesnesi*>& b,
                              bool dokunma) {
    std::ostringstream s;
    auto rect = [&](const SahneNesnesi* o) { return dokunma ? o->hitRect : o->ekranRect; };
    for (const SahneNesnesi* x : a)
        for (const SahneNesnesi* y : b) {
            if (x == y || !rect(x) || !rect(y) || !rect(x)->ortusur(*rect(y))) continue;
            s << x->ad << " " << rect(x)->yazi() << " overlaps " << y->ad << " " << rect(y)->yazi() << "; ";
        }
    return s.str();
}

// No two of the list overlap each other.
inline std::string BirbirineDegmez(const std::vector<const SahneNesnesi*>& l, bool dokunma) {
    std::ostringstream s;
    for (size_t i = 0; i < l.size(); ++i)
        s << Ortusenler({l[i]}, std::vector<const SahneNesnesi*>(l.begin() + long(i) + 1, l.end()), dokunma);
    return s.str();
}

}  // namespace hedef
