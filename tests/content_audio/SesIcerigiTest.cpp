// The generated sound kit, music and voice clips: present, well-formed, audible, unclipped,
// loops that join without a click, and a voice clip for every narration text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/Metinler.h"

namespace fs = std::filesystem;

namespace {

struct Wav {
    int bicim = 0, kanal = 0, hiz = 0, bit = 0;
    std::vector<int16_t> ornek;   // interleaved
    std::string hata;
};

Wav wavOku(const fs::path& yol) {
    Wav w;
    std::ifstream f(yol, std::ios::binary);
    if (!f) { w.hata = "missing"; return w; }
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(f)), {});
    auto u32 = [&](size_t o) { return uint32_t(d[o]) | uint32_t(d[o + 1]) << 8 | uint32_t(d[o + 2]) << 16 | uint32_t(d[o + 3]) << 24; };
    auto u16 = [&](size_t o) { return uint16_t(d[o] | d[o + 1] << 8); };
    if (d.size() < 44 || std::string(d.begin(), d.begin() + 4) != "RIFF" || std::string(d.begin() + 8, d.begin() + 12) != "WAVE") {
        w.hata = "not RIFF/WAVE";
        return w;
    }
    if (u32(4) + 8 != d.size()) { w.hata = "RIFF size does not match the file"; return w; }
    for (size_t o = 12; o + 8 <= d.size();) {
        std::string id(d.begin() + long(o), d.begin() + long(o) + 4);
        uint32_t boy = u32(o + 4);
        if (o + 8 + boy > d.size()) { w.hata = "chunk runs past the end"; return w; }
        if (id == "fmt ") { w.bicim = u16(o + 8); w.kanal = u16(o + 10); w.hiz = int(u32(o + 12)); w.bit = u16(o + 22); }
        if (id == "data") {
            for (size_t i = o + 8; i + 1 < o + 8 + boy; i += 2) w.ornek.push_back(int16_t(u16(i)));
            return w;
        }
        o += 8 + boy + (boy & 1);
    }
    w.hata = "no data chunk";
    return w;
}

struct Klip {
    std::string yol;
    int kanal;
    bool dongu;
};

std::vector<Klip> manifest() {
    std::vector<Klip> k;
    std::ifstream f(fs::path(POFITO_CONTENT_DIR) / "sound_manifest.txt");
    std::string s;
    while (std::getline(f, s)) {
        if (s.empty() || s[0] == '#') continue;
        std::istringstream in(s);
        Klip c;
        std::string tur;
        if (in >> c.yol >> c.kanal >> tur) { c.dongu = tur == "dongu"; k.push_back(c); }
    }
    return k;
}

// key -> text of every texts file
std::map<std::string, std::string> anahtarlar(const fs::path& tsv) {
    std::map<std::string, std::string> m;
    std::ifstream f(tsv, std::ios::binary);
    std::string s;
    while (std::getline(f, s)) {
        if (s.empty() || s[0] == '#') continue;
        auto tab = s.find('\t');
        if (tab != std::string::npos) m[s.substr(0, tab)] = s.substr(tab + 1);
    }
    return m;
}

std::vector<fs::path> metinDosyalari() {
    std::vector<fs::path> v;
    for (auto& e : fs::directory_iterator(fs::path(POFITO_CONTENT_DIR) / "texts"))
        if (e.path().extension() == ".tsv") v.push_back(e.path());
    return v;
}

double rms(const std::vector<int16_t>& x, size_t bas, size_t son, int kanal, int c) {
    double s = 0;
    size_t n = 0;
    for (size_t i = bas; i < son; ++i, ++n) s += double(x[i * kanal + c]) * x[i * kanal + c];
    return n ? std::sqrt(s / n) : 0;
}

// Checks one clip against its expected format and the common loudness rules.
void klibiDenetle(const fs::path& yol, int kanal, bool dongu, double enKisaSn) {
    SCOPED_TRACE(yol.string());
    Wav w = wavOku(yol);
    ASSERT_EQ(w.hata, "");
    EXPECT_EQ(w.bicim, 1);
    EXPECT_EQ(w.kanal, kanal);
    EXPECT_EQ(w.hiz, 44100);
    EXPECT_EQ(w.bit, 16);
    ASSERT_GT(w.kanal, 0);
    const size_t kare = w.ornek.size() / size_t(w.kanal);
    EXPECT_GE(kare / 44100.0, enKisaSn);
    int tepe = 0;
    for (int16_t v : w.ornek) tepe = std::max(tepe, std::abs(int(v)));
    EXPECT_LT(tepe, 32767 * 0.75) << "peak above -2.5 dBFS";   // normalised to -3 dBFS
    EXPECT_GT(tepe, 32767 * 0.25) << "far too quiet";
    for (int c = 0; c < w.kanal; ++c) EXPECT_GT(rms(w.ornek, 0, kare, w.kanal, c), 32767 * 0.01) << "near silent";

    const size_t kenar = 441;  // 10 ms
    ASSERT_GT(kare, 4 * kenar);
    for (int c = 0; c < w.kanal; ++c) {
        auto x = [&](size_t i) { return int(w.ornek[i * size_t(w.kanal) + size_t(c)]); };
        if (dongu) {
            // Played in a loop, the last sample is followed by the first: that step must be no
            // bigger than the steps the clip itself takes, and the level must carry on across.
            std::vector<int> adim;
            for (size_t i = 1; i < kare; ++i) adim.push_back(std::abs(x(i) - x(i - 1)));
            std::nth_element(adim.begin(), adim.begin() + long(adim.size() * 999 / 1000), adim.end());
            int tipik = std::max(64, adim[adim.size() * 999 / 1000]);
            EXPECT_LE(std::abs(x(kare - 1) - x(0)), tipik) << "click at the loop point, channel " << c;
            // a mono texture sounding on both sides of the seam (engine hum) must keep its level;
            // music may rightly land a downbeat on it, and typing may tick right after a pause
            double sonRms = rms(w.ornek, kare - kenar, kare, w.kanal, c), basRms = rms(w.ornek, 0, kenar, w.kanal, c);
            if (w.kanal == 1 && std::min(sonRms, basRms) > 100) {
                EXPECT_LT(std::fabs(sonRms - basRms), 0.5 * std::max(sonRms, basRms) + 100.0)
                << "level jumps at the loop point, channel " << c;
            }
        } else {
            // one-shots start and end on silence, so they never click
            EXPECT_LT(std::abs(x(0)), 200);
            EXPECT_LT(std::abs(x(kare - 1)), 200);
        }
    }
}

}  // namespace

TEST(SesIcerigi, ManifestListsTheWholeKit) {
    auto k = manifest();
    std::set<std::string> yollar;
    for (auto& c : k) EXPECT_TRUE(yollar.insert(c.yol).second) << "listed twice: " << c.yol;
    for (const char* ad : {"sfx/dugme_tik.wav", "sfx/basari.wav", "sfx/cosku_1.wav", "sfx/cosku_2.wav", "sfx/motor.wav",
                           "sfx/nokta_4.wav", "sfx/madalya.wav", "music/ana_muzik.wav", "music/oyun_muzik.wav"})
        EXPECT_TRUE(yollar.count(ad)) << ad;
    EXPECT_GE(k.size(), 31u);
}

TEST(SesIcerigi, EveryListedClipIsWellFormedAndLoud) {
    auto k = manifest();
    ASSERT_FALSE(k.empty());
    for (auto& c : k) {
        double enKisa = c.yol.rfind("music/", 0) == 0 ? 30.0 : 0.03;
        klibiDenetle(fs::path(POFITO_GENERATED_DIR) / c.yol, c.kanal, c.dongu, enKisa);
    }
}

TEST(SesIcerigi, EffectsShareOneLoudness) {
    // clips sounding at one level: no effect more than 10 dB louder or quieter than the others
    std::vector<double> seviye;
    for (auto& c : manifest()) {
        if (c.yol.rfind("sfx/", 0) != 0) continue;
        Wav w = wavOku(fs::path(POFITO_GENERATED_DIR) / c.yol);
        ASSERT_EQ(w.hata, "") << c.yol;
        double enYuksek = 0;   // loudest 50 ms: what the ear takes as the clip's level
        for (size_t i = 0; i + 2205 <= w.ornek.size(); i += 441) enYuksek = std::max(enYuksek, rms(w.ornek, i, i + 2205, 1, 0));
        if (w.ornek.size() < 2205) enYuksek = rms(w.ornek, 0, w.ornek.size(), 1, 0);
        seviye.push_back(20 * std::log10(enYuksek / 32767));
    }
    ASSERT_FALSE(seviye.empty());
    auto [az, cok] = std::minmax_element(seviye.begin(), seviye.end());
    EXPECT_LT(*cok - *az, 10.0);
}

TEST(SesIcerigi, TheTwoCheersAreDifferentSounds) {
    Wav a = wavOku(fs::path(POFITO_GENERATED_DIR) / "sfx/cosku_1.wav"), b = wavOku(fs::path(POFITO_GENERATED_DIR) / "sfx/cosku_2.wav");
    ASSERT_EQ(a.hata, "");
    ASSERT_EQ(b.hata, "");
    size_t n = std::min(a.ornek.size(), b.ornek.size());
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < n; ++i) { ab += double(a.ornek[i]) * b.ornek[i]; aa += double(a.ornek[i]) * a.ornek[i]; bb += double(b.ornek[i]) * b.ornek[i]; }
    EXPECT_LT(std::fabs(ab) / std::sqrt(aa * bb), 0.5);
}

TEST(SesIcerigi, EveryTextHasItsVoiceClip) {
    auto dosyalar = metinDosyalari();
    ASSERT_FALSE(dosyalar.empty());
    std::set<std::string> tum;
    for (auto& tsv : dosyalar) {
        auto m = anahtarlar(tsv);
        EXPECT_FALSE(m.empty()) << tsv;
        for (auto& [anahtar, metin] : m) {
            // clips share one folder, so a key may live in one texts file only
            EXPECT_TRUE(tum.insert(anahtar).second) << anahtar << " is in two texts files";
            EXPECT_FALSE(metin.empty()) << anahtar;
            fs::path klip = fs::path(POFITO_GENERATED_DIR) / metin::SesDosyasi(anahtar);
            klibiDenetle(klip, 1, false, 0.3);
            // spoken at a child's pace: roughly 8 to 25 characters a second
            Wav w = wavOku(klip);
            double sn = double(w.ornek.size()) / 44100.0;
            EXPECT_GT(sn, double(metin.size()) / 25.0 * 0.5) << anahtar;
            EXPECT_LT(sn, double(metin.size()) / 4.0) << anahtar;
        }
    }
}

TEST(SesIcerigi, NarrationsCoverTheHubAndEveryGame) {
    auto m = anahtarlar(fs::path(POFITO_CONTENT_DIR) / "texts/anlatimlar.tsv");
    for (const char* k : {"GezegenIci", "AtestenKacmaOyunu", "GokTaslarindanKacmaOyunu", "FlappySpaceshipOyunu", "GezegeneIndirOyunu",
                          "GezegenKorumaOyunu", "TasToplamaOyunuKontrol", "BoyamaOyunuYonetim", "GiydirmeOyunYonetimi",
                          "HafizaOyunuYonetim", "NoktaBirlestirmeOyunu", "OgrenOyunuYonetim", "YapBozOyunuYonetim"}) {
        ASSERT_TRUE(m.count(k)) << k;
        EXPECT_EQ(metin::Metin("anlatimlar", k), m[k]) << "on-screen text and voiced text must be one string";
    }
}

TEST(Metinler, MissingKeyOrFileGivesEmptyText) {
    EXPECT_EQ(metin::Metin("anlatimlar", "BoyleBirAnahtarYok"), "");
    EXPECT_EQ(metin::Metin("boyle_bir_dosya_yok", "GezegenIci"), "");
    EXPECT_EQ(metin::SesDosyasi("GezegenIci"), "voice/GezegenIci.wav");
}

TEST(Metinler, TurkishLettersSurviveTheRoundTrip) {
    std::string s = metin::Metin("anlatimlar", "GezegenIci");
    ASSERT_FALSE(s.empty());
    EXPECT_NE(s.find("Merhaba"), std::string::npos);
    EXPECT_NE(s.find("hoş geldin"), std::string::npos);   // ş is two bytes in UTF-8; kept intact
    EXPECT_NE(s.find("yıldız"), std::string::npos);
    EXPECT_EQ(s.find('\t'), std::string::npos);
    EXPECT_EQ(s.find('\r'), std::string::npos);
}
