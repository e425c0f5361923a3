// Turns every line of a texts file (key<TAB>text, '#' comments) into <out-dir>/<key>.ogg with
// espeak-ng's Turkish voice: spoken from the text as it is shown, given a fixed, light finish
// with sox (tone and a small room), trimmed, and brought to the speech loudness. Writes
// <stamp> listing the keys when all went well.
//
//   pofito_voice [tools] [--wav DIR] <texts.tsv> <out-dir> <stamp>
//   pofito_voice [tools] --ornekler <out-dir>        three sample sentences, before and after
//   pofito_voice [tools] [voice] --dene <out.ogg> <text>   one text, in a candidate voice
//
//   tools: --espeak PATH  --sox PATH  --soylenis pronunciations.tsv
//   voice: --ses tr+f3  --perde 0-99  --hiz words/min  --aralik pitch-range%  --bosluk word-gap
//          --virgul ms  --cumle ms  --sade (no sox finish)
//
// The text spoken is the text shown on screen; only the words of the pronunciation list
// (tools/voice/soylenis.tsv) are spoken from phonemes, where espeak-ng says them wrongly.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "../../engine/core/TextTable.h"
#include "../sfx/OggYaz.h"
#include "../sfx/Yukseklik.h"
#include "Konusma.h"

extern char** environ;

using namespace ses;
namespace fs = std::filesystem;

namespace {

// espeak-ng speaks at 22050 Hz; the clips keep that rate (speech has nothing above 11 kHz) and
// the mixer converts as it plays.
constexpr int kSesHizi = 22050;

// One way of speaking: espeak-ng's voice and prosody, and sox's finish.
struct Ses {
    std::string ses = "tr+f3";   // as the voice was before: see anlatici() for the one in use
    int perde = 62, hiz = 135, aralik = 100, bosluk = 2;   // -p, -s, SSML pitch range %, -g
    Duraklar duraklar;
    bool kucukHarf = true;   // spoken from lower case (the voice before read the text as shown)
    bool sonIslem = true;
};

// The narrator's voice, chosen among renders of candidate variants, pitches, ranges and speeds
// (the README's voice section tells how): espeak-ng's "belinda" variant, the smoothest of its
// female voices (clean harmonics, no rasp or breath noise in the highs), a little high for a
// friendly storyteller, with a livelier pitch range than the default, at about 215 syllables a
// minute with its pauses (the pace of 145 English words a minute; Turkish words are longer).
Ses anlatici() {
    Ses s;
    s.ses = "tr+belinda";
    s.perde = 58;
    s.hiz = 142;
    s.aralik = 140;
    s.bosluk = 1;
    s.duraklar = {120, 250};
    s.sonIslem = true;
    return s;
}

// The voice as it was before (tr+f3, pitch 62, speed 135, word gap 2, text as shown, no
// finish): for the before-and-after samples.
Ses onceki() {
    Ses s;
    s.kucukHarf = false;
    s.sonIslem = false;
    return s;
}

// sox's finish for the voice, fixed and light: the rumble under the voice taken away, a little
// body added round 250 Hz, the synthesiser's buzzy presence (3-5 kHz) and hiss turned down a
// little, and a small, dry room so that it sounds like someone in a room rather than a wire.
std::vector<std::string> sonIslemEfektleri() {
    return {"highpass", "90",                       // below the lowest voice
            "bass", "+2", "250",                    // warmth
            "equalizer", "3800", "1.2q", "-3",     // less buzz where the ear is most sensitive
            "treble", "-2", "7000",                 // less hiss
            "reverb", "12", "60", "15", "100", "0", "-10"};   // a small room, well under the voice
}

struct Araclar {
    std::string espeak = "espeak-ng", sox = "sox";
    std::vector<Soylenis> soylenis;
};

struct Satir {
    int no;
    std::string anahtar, metin;
};

bool anahtarGecerli(const std::string& a) {
    if (a.empty() || a[0] == '.') return false;
    for (unsigned char c : a)
        if (c == '/' || c == '\\' || c <= ' ') return false;
    return true;
}

bool dosyaOku(const std::string& yol, std::string& icerik) {
    std::ifstream f(yol, std::ios::binary);
    if (!f) { std::cerr << "pofito_voice: cannot open " << yol << "\n"; return false; }
    icerik.assign((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return true;
}

bool oku(const std::string& yol, std::vector<Satir>& satirlar) {
    std::string icerik;
    if (!dosyaOku(yol, icerik)) return false;
    engine::TextTable t = engine::parseTextTable(icerik);
    bool tamam = t.problems.empty();
    for (auto& p : t.problems) std::cerr << yol << ":" << p << "\n";
    for (auto& r : t.rows) {
        if (!anahtarGecerli(r.key)) { std::cerr << yol << ":" << r.line << ": key '" << r.key << "' cannot name a file\n"; tamam = false; continue; }
        if (r.text.find_first_not_of(" \t") == std::string::npos) { std::cerr << yol << ":" << r.line << ": empty text\n"; tamam = false; continue; }
        satirlar.push_back({r.line, r.key, r.text});
    }
    return tamam;
}

bool soylenisOku(const std::string& yol, std::vector<Soylenis>& liste) {
    std::string icerik;
    if (!dosyaOku(yol, icerik)) return false;
    engine::TextTable t = engine::parseTextTable(icerik);
    for (auto& p : t.problems) std::cerr << yol << ":" << p << "\n";
    // in lower case too, as the text is spoken from lower case
    for (auto& r : t.rows) {
        liste.push_back({r.key, r.text});
        std::string kucuk = engine::utf8::turkishLower(r.key);
        if (kucuk != r.key) liste.push_back({kucuk, r.text});
    }
    // Longest first, so "jüpiter'in" is taken before "jüpiter".
    std::sort(liste.begin(), liste.end(), [](auto& a, auto& b) { return a.kelime.size() > b.kelime.size(); });
    return t.problems.empty();
}

// Runs a program without a shell, so no text or path is ever interpreted by one.
bool calistir(std::vector<std::string> arg, std::string& hata) {
    std::vector<char*> argv;
    for (auto& a : arg) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, arg[0].c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        hata = "cannot run " + arg[0];
        return false;
    }
    int durum = 0;
    if (waitpid(pid, &durum, 0) < 0 || !WIFEXITED(durum) || WEXITSTATUS(durum) != 0) {
        hata = arg[0] + " failed";
        return false;
    }
    return true;
}

// Leaves a short breath of silence at each end instead of espeak-ng's long pauses, and keeps
// even a one-word clip long enough to be measured for loudness (0.4 s).
void sessizlikKirp(Tampon& t) {
    float esik = tepe(t) * 0.01f;
    size_t b = 0, e = t.size();
    while (b < e && std::fabs(t[b]) < esik) ++b;
    while (e > b && std::fabs(t[e - 1]) < esik) --e;
    size_t onu = size_t(0.04 * kSesHizi), arkasi = size_t(0.12 * kSesHizi);
    b = b > onu ? b - onu : 0;
    e = std::min(t.size(), e + arkasi);
    t = Tampon(t.begin() + long(b), t.begin() + long(e));
    t.resize(std::max(t.size(), size_t(0.5 * kSesHizi)), 0.f);
}

// One text spoken, finished and brought to the speech loudness: the samples at kSesHizi.
bool konus(const std::string& metin, const Ses& s, const Araclar& a, const fs::path& gecici, Tampon& t, std::string& hata) {
    // every passing file ends in .tmp: left behind by a killed build, it is never installed
    fs::path belge = gecici.string() + ".ssml.tmp", ham = gecici.string() + ".espeak.tmp", ornek = gecici.string() + ".f32.tmp";
    auto temizle = [&] { std::error_code ec; fs::remove(belge, ec); fs::remove(ham, ec); fs::remove(ornek, ec); };
    std::string ssml = ssmlBelgesi(konusulacakMetin(metin, a.soylenis, s.kucukHarf), s.duraklar);
    if (s.aralik != 100) {
        ssml.insert(std::string("<speak>").size(), "<prosody range=\"" + std::to_string(s.aralik) + "%\">");
        ssml.insert(ssml.size() - std::string("</speak>").size(), "</prosody>");
    }
    {
        std::ofstream f(belge, std::ios::binary);
        f << ssml << "\n";
        if (!f) { hata = "cannot write " + belge.string(); temizle(); return false; }
    }
    bool tamam = calistir({a.espeak, "-m", "-v", s.ses, "-p", std::to_string(s.perde), "-s", std::to_string(s.hiz), "-g",
                           std::to_string(s.bosluk), "-w", ham.string(), "-f", belge.string()}, hata);
    // sox reads espeak-ng's file and hands the samples over as plain floats, finished
    std::vector<std::string> sox = {a.sox, "-V1", "-t", "wav", ham.string(), "-t", "f32", "-c", "1", "-r", std::to_string(kSesHizi), ornek.string()};
    if (s.sonIslem)
        for (auto& e : sonIslemEfektleri()) sox.push_back(e);
    tamam = tamam && calistir(sox, hata);
    std::string bayt;
    if (tamam && !dosyaOku(ornek.string(), bayt)) { hata = "cannot read " + ornek.string(); tamam = false; }
    temizle();
    if (!tamam) return false;
    t.assign(bayt.size() / sizeof(float), 0.f);
    std::memcpy(t.data(), bayt.data(), t.size() * sizeof(float));
    if (tepe(t) <= 0) { hata = "espeak-ng produced silence"; return false; }
    sessizlikKirp(t);
    uclariYumusat(t, 0.005, 0.02);
    // peaks under -3 dBFS: the codec overshoots a voice's sharpest peaks by a decibel or more
    if (!yukseklikAyarla(t, 1, kSesHizi, kKonusmaLufs, -3.0)) { hata = "cannot measure the loudness"; return false; }
    return true;
}

bool seslendir(const Satir& r, const std::string& tsv, const KlipCikisi& cikis, const Araclar& a, const Ses& s) {
    Tampon t;
    std::string hata;
    if (!konus(r.metin, s, a, cikis.klasor / r.anahtar, t, hata)) {
        std::cerr << tsv << ":" << r.no << ": " << r.anahtar << ": " << hata << "\n";
        return false;
    }
    return klipYaz(cikis, r.anahtar, t, 1, kSesHizi);
}

// Three sentences a child meets, in the voice before and after: <dir>/once_N.ogg, sonra_N.ogg.
int ornekler(const fs::path& klasor, const Araclar& a) {
    const char* const cumleler[] = {
        "Merhaba, ben Pofito! Buraya hoş geldin. Burada oyunlar oynayabilirsin.",
        "Jüpiter, Güneş Sistemi'nin en büyük gezegenidir.",
        "KAYDEDİLDİ.",
    };
    std::error_code ec;
    fs::create_directories(klasor, ec);
    KlipCikisi cikis{klasor, "", 4.f};
    int n = 0;
    for (const char* c : cumleler) {
        ++n;
        for (bool sonra : {false, true}) {
            Tampon t;
            std::string hata;
            std::string ad = (sonra ? "sonra_" : "once_") + std::to_string(n);
            if (!konus(c, sonra ? anlatici() : onceki(), a, klasor / "ornek", t, hata) ||
                !klipYaz(cikis, ad, t, 1, kSesHizi)) {
                std::cerr << "pofito_voice: sample " << ad << ": " << hata << "\n";
                return 1;
            }
        }
    }
    return 0;
}

int kullanim() {
    std::cerr << "usage: pofito_voice [--espeak P] [--sox P] [--soylenis F] [--wav DIR] <texts.tsv> <out-dir> <stamp>\n"
                 "       pofito_voice [tools] --ornekler <out-dir>\n"
                 "       pofito_voice [tools] [--ses V --perde N --hiz N --aralik N --bosluk N --virgul MS --cumle MS --sade] --dene <out.ogg> <text>\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Araclar a;
    Ses s = anlatici();
    std::string wavKlasoru, ornekKlasoru, dene, soylenisYolu;
    std::vector<std::string> kalan;
    const std::pair<const char*, int*> sayilar[] = {{"--perde", &s.perde}, {"--hiz", &s.hiz}, {"--aralik", &s.aralik},
                                                    {"--bosluk", &s.bosluk}, {"--virgul", &s.duraklar.virgulMs},
                                                    {"--cumle", &s.duraklar.cumleMs}};
    const std::pair<const char*, std::string*> yazilar[] = {{"--espeak", &a.espeak}, {"--sox", &a.sox}, {"--soylenis", &soylenisYolu},
                                                           {"--wav", &wavKlasoru}, {"--ornekler", &ornekKlasoru},
                                                           {"--dene", &dene}, {"--ses", &s.ses}};
    for (int i = 1; i < argc; ++i) {
        std::string k = argv[i];
        if (k == "--sade") { s.sonIslem = false; continue; }
        if (k.rfind("--", 0) != 0) { kalan.push_back(k); continue; }
        if (i + 1 >= argc) return kullanim();
        bool bilinen = false;
        for (auto [ad, hedef] : sayilar)
            if (k == ad) { *hedef = std::atoi(argv[++i]); bilinen = true; }
        for (auto [ad, hedef] : yazilar)
            if (k == ad) { *hedef = argv[++i]; bilinen = true; }
        if (!bilinen) return kullanim();
    }
    if (!soylenisYolu.empty() && !soylenisOku(soylenisYolu, a.soylenis)) return 1;
    if (!ornekKlasoru.empty()) return kalan.empty() ? ornekler(ornekKlasoru, a) : kullanim();
    if (!dene.empty()) {
        if (kalan.size() != 1) return kullanim();
        fs::path hedef = dene;
        Tampon t;
        std::string hata;
        if (!konus(kalan[0], s, a, hedef.string(), t, hata)) { std::cerr << "pofito_voice: " << hata << "\n"; return 1; }
        return klipYaz({hedef.parent_path(), "", 4.f}, hedef.stem().string(), t, 1, kSesHizi) ? 0 : 1;
    }
    if (kalan.size() != 3) return kullanim();
    const std::string tsv = kalan[0];
    KlipCikisi cikis{kalan[1], wavKlasoru, 3.f};
    std::vector<Satir> satirlar;
    if (!oku(tsv, satirlar)) return 1;
    std::error_code ec;
    fs::create_directories(cikis.klasor, ec);
    if (ec) { std::cerr << "pofito_voice: cannot create " << cikis.klasor << ": " << ec.message() << "\n"; return 1; }

    std::atomic<size_t> sira{0};
    std::atomic<bool> tamam{true};
    unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> isciler;
    for (unsigned k = 0; k < n; ++k)
        isciler.emplace_back([&] {
            for (size_t i; (i = sira++) < satirlar.size();)
                if (!seslendir(satirlar[i], tsv, cikis, a, s)) tamam = false;
        });
    for (auto& t : isciler) t.join();
    if (!tamam) return 1;

    std::ofstream damga(kalan[2], std::ios::binary | std::ios::trunc);
    for (auto& r : satirlar) damga << r.anahtar << "\n";
    if (!damga) { std::cerr << "pofito_voice: cannot write " << kalan[2] << "\n"; return 1; }
    return 0;
}
