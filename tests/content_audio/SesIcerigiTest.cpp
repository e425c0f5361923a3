// The generated sound kit, music and voice clips: present, well-formed Ogg Vorbis, audible,
// unclipped, loops that join without a click, a voice clip for every text, each voice clip and
// song at its loudness, and each the same as the uncompressed sound it was made from.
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

#include <SDL2/SDL.h>

#include "shell/Metinler.h"
#include "tools/sfx/OggYaz.h"
#include "tools/sfx/Yukseklik.h"

namespace fs = std::filesystem;

namespace {

// A sound file decoded whole, as floats in -1..1 (interleaved): the shipped Ogg Vorbis through
// libvorbisfile (the tools' reader), the uncompressed WAV beside it through SDL.
struct Ses {
    int kanal = 0, hiz = 0;
    std::vector<float> ornek;
    std::string hata;
    size_t kare() const { return kanal ? ornek.size() / size_t(kanal) : 0; }
    double sure() const { return hiz ? double(kare()) / hiz : 0; }
    float x(size_t i, int c) const { return ornek[i * size_t(kanal) + size_t(c)]; }
};

Ses oggOku(const fs::path& yol) {
    Ses s;
    if (!ses::oggOku(yol.string(), s.ornek, s.kanal, s.hiz)) s.hata = "not a whole Ogg Vorbis file (or missing)";
    return s;
}

Ses wavOku(const fs::path& yol) {
    Ses s;
    SDL_AudioSpec spec;
    Uint8* veri = nullptr;
    Uint32 bayt = 0;
    if (!SDL_LoadWAV(yol.string().c_str(), &spec, &veri, &bayt)) { s.hata = std::string("cannot read: ") + SDL_GetError(); return s; }
    if (spec.format != AUDIO_S16LSB) s.hata = "not 16-bit";
    s.kanal = spec.channels;
    s.hiz = spec.freq;
    const auto* o = reinterpret_cast<const int16_t*>(veri);
    for (size_t i = 0; i < bayt / 2; ++i) s.ornek.push_back(float(o[i]) / 32768.f);
    SDL_FreeWAV(veri);
    return s;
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

double rms(const Ses& s, size_t bas, size_t son, int c) {
    double t = 0;
    for (size_t i = bas; i < son; ++i) t += double(s.x(i, c)) * s.x(i, c);
    return son > bas ? std::sqrt(t / double(son - bas)) : 0;
}

// Checks one clip against its expected format and the common level rules.
void klibiDenetle(const fs::path& yol, int kanal, int hiz, bool dongu, double enKisaSn) {
    SCOPED_TRACE(yol.string());
    Ses w = oggOku(yol);
    ASSERT_EQ(w.hata, "");
    EXPECT_EQ(w.kanal, kanal);
    EXPECT_EQ(w.hiz, hiz);
    ASSERT_GT(w.kanal, 0);
    const size_t kare = w.kare();
    EXPECT_GE(w.sure(), enKisaSn);
    float tepe = 0;
    for (float v : w.ornek) tepe = std::max(tepe, std::fabs(v));
    EXPECT_LT(tepe, 0.95f) << "near clipping";   // limited to -1.5 dBFS or below before compression
    EXPECT_GT(tepe, 0.25f) << "far too quiet";
    for (int c = 0; c < w.kanal; ++c) EXPECT_GT(rms(w, 0, kare, c), 0.01) << "near silent";

    const size_t kenar = size_t(hiz / 100);  // 10 ms
    ASSERT_GT(kare, 4 * kenar);
    for (int c = 0; c < w.kanal; ++c) {
        auto x = [&](size_t i) { return double(w.x(i, c)); };
        if (dongu) {
            // Played in a loop, the last sample is followed by the first: that step must be no
            // bigger than the steps the clip itself takes, and the level must carry on across.
            std::vector<double> adim;
            for (size_t i = 1; i < kare; ++i) adim.push_back(std::fabs(x(i) - x(i - 1)));
            std::nth_element(adim.begin(), adim.begin() + long(adim.size() * 999 / 1000), adim.end());
            double tipik = std::max(64.0 / 32768, adim[adim.size() * 999 / 1000]);
            EXPECT_LE(std::fabs(x(kare - 1) - x(0)), tipik) << "click at the loop point, channel " << c;
            // a mono texture sounding on both sides of the seam (engine hum) must keep its level;
            // music may rightly land a downbeat on it, and typing may tick right after a pause
            double sonRms = rms(w, kare - kenar, kare, c), basRms = rms(w, 0, kenar, c);
            if (w.kanal == 1 && std::min(sonRms, basRms) > 100.0 / 32768) {
                EXPECT_LT(std::fabs(sonRms - basRms), 0.5 * std::max(sonRms, basRms) + 100.0 / 32768)
                << "level jumps at the loop point, channel " << c;
            }
        } else {
            // One-shots start and end on silence, so they never click. The codec smears a hard
            // attack a few milliseconds ahead of itself (pre-echo), so the first sample of a
            // click may stir a little: well under a click's own step.
            EXPECT_LT(std::fabs(x(0)), 0.03);
            EXPECT_LT(std::fabs(x(kare - 1)), 0.03);
        }
    }
}

// Every generated clip: its path under the generated folder.
std::vector<std::string> uretilenKlipler() {
    std::vector<std::string> v;
    for (auto& k : manifest()) v.push_back(k.yol);
    for (auto& tsv : metinDosyalari())
        for (auto& [anahtar, metin] : anahtarlar(tsv)) v.push_back(metin::SesDosyasi(anahtar));
    return v;
}

}  // namespace

TEST(SesIcerigi, ManifestListsTheWholeKit) {
    auto k = manifest();
    std::set<std::string> yollar;
    for (auto& c : k) EXPECT_TRUE(yollar.insert(c.yol).second) << "listed twice: " << c.yol;
    for (const char* ad : {"sfx/dugme_tik.ogg", "sfx/basari.ogg", "sfx/cosku_1.ogg", "sfx/cosku_2.ogg", "sfx/motor.ogg",
                           "sfx/nokta_4.ogg", "sfx/madalya.ogg", "music/ana_muzik.ogg", "music/oyun_muzik.ogg"})
        EXPECT_TRUE(yollar.count(ad)) << ad;
    EXPECT_GE(k.size(), 31u);
}

TEST(SesIcerigi, EveryListedClipIsWellFormedAndLoud) {
    auto k = manifest();
    ASSERT_FALSE(k.empty());
    for (auto& c : k) {
        double enKisa = c.yol.rfind("music/", 0) == 0 ? 30.0 : 0.03;
        klibiDenetle(fs::path(POFITO_GENERATED_DIR) / c.yol, c.kanal, 44100, c.dongu, enKisa);
    }
}

TEST(SesIcerigi, EffectsShareOneLoudness) {
    // clips sounding at one level: no effect more than 10 dB louder or quieter than the others
    std::vector<double> seviye;
    for (auto& c : manifest()) {
        if (c.yol.rfind("sfx/", 0) != 0) continue;
        Ses w = oggOku(fs::path(POFITO_GENERATED_DIR) / c.yol);
        ASSERT_EQ(w.hata, "") << c.yol;
        double enYuksek = 0;   // loudest 50 ms: what the ear takes as the clip's level
        for (size_t i = 0; i + 2205 <= w.kare(); i += 441) enYuksek = std::max(enYuksek, rms(w, i, i + 2205, 0));
        if (w.kare() < 2205) enYuksek = rms(w, 0, w.kare(), 0);
        seviye.push_back(20 * std::log10(enYuksek));
    }
    ASSERT_FALSE(seviye.empty());
    auto [az, cok] = std::minmax_element(seviye.begin(), seviye.end());
    EXPECT_LT(*cok - *az, 10.0);
}

TEST(SesIcerigi, TheTwoCheersAreDifferentSounds) {
    Ses a = oggOku(fs::path(POFITO_GENERATED_DIR) / "sfx/cosku_1.ogg"), b = oggOku(fs::path(POFITO_GENERATED_DIR) / "sfx/cosku_2.ogg");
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
            // espeak-ng's own rate: speech has nothing above 11 kHz
            klibiDenetle(klip, 1, 22050, false, 0.4);
            // spoken at a child's pace: roughly 8 to 25 characters a second
            double sn = oggOku(klip).sure();
            EXPECT_GT(sn, double(metin.size()) / 25.0 * 0.5) << anahtar;
            EXPECT_LT(sn, double(metin.size()) / 4.0 + 0.5) << anahtar;
        }
    }
}

// Integrated loudness (EBU R128) of every voice clip and every song, against the targets the
// game is mixed to: the voice at -16 LUFS, the songs 2 LU under it (and further under while the
// voice speaks, when the music is turned down under it).
TEST(SesIcerigi, EveryVoiceClipAndSongIsAtItsLoudness) {
    struct Hedef { const char* klasor; double lufs; };
    const Hedef hedefler[] = {{"voice/", -16.0}, {"music/", -18.0}};
    int olculen = 0;
    for (const std::string& yol : uretilenKlipler()) {
        for (const Hedef& h : hedefler) {
            if (yol.rfind(h.klasor, 0) != 0) continue;
            Ses s = oggOku(fs::path(POFITO_GENERATED_DIR) / yol);
            ASSERT_EQ(s.hata, "") << yol;
            double lufs = ses::yukseklikLufs(s.ornek, s.kanal, s.hiz);
            EXPECT_NEAR(lufs, h.lufs, 1.0) << yol;
            ++olculen;
        }
    }
    EXPECT_GE(olculen, 2 + 13) << "the two songs and at least the narrations";
}

// The shipped Ogg Vorbis of every clip against the uncompressed WAV the tools made it from:
// the same length, and the same loudness, to within 1 % (a level 1 % apart is 0.086 dB).
// Effects too short for a loudness block (0.4 s) are held to their RMS level instead.
TEST(SesIcerigi, CompressionChangesNoClipsLengthOrLoudness) {
    const fs::path wavKlasoru = POFITO_SOUND_WAV_DIR;
    ASSERT_FALSE(wavKlasoru.empty()) << "the build makes the uncompressed copies only with the tests on";
    const double birYuzde = 20 * std::log10(1.01);
    int karsilastirilan = 0;
    for (const std::string& yol : uretilenKlipler()) {
        SCOPED_TRACE(yol);
        Ses ogg = oggOku(fs::path(POFITO_GENERATED_DIR) / yol);
        Ses wav = wavOku(wavKlasoru / (yol.substr(0, yol.size() - 4) + ".wav"));
        ASSERT_EQ(ogg.hata, "");
        ASSERT_EQ(wav.hata, "");
        EXPECT_EQ(ogg.kanal, wav.kanal);
        EXPECT_EQ(ogg.hiz, wav.hiz);
        EXPECT_NEAR(ogg.sure(), wav.sure(), wav.sure() * 0.01);
        double a = ses::yukseklikLufs(ogg.ornek, ogg.kanal, ogg.hiz), b = ses::yukseklikLufs(wav.ornek, wav.kanal, wav.hiz);
        if (std::isfinite(b)) {
            EXPECT_NEAR(a, b, birYuzde) << "loudness " << a << " LUFS, uncompressed " << b;
        } else {
            double ra = 20 * std::log10(rms(ogg, 0, ogg.kare(), 0)), rb = 20 * std::log10(rms(wav, 0, wav.kare(), 0));
            EXPECT_NEAR(ra, rb, birYuzde) << "level " << ra << " dB, uncompressed " << rb;
        }
        ++karsilastirilan;
    }
    EXPECT_GE(karsilastirilan, 33 + 13);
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
    EXPECT_EQ(metin::SesDosyasi("GezegenIci"), "voice/GezegenIci.ogg");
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
