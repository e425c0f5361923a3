// The storage permission prompt and the save, through the colouring game's real buttons: the
// explanations by the stored state, the system requests and their answers, cancel and the back
// key, the file and the toast.
#include <SDL2/SDL_image.h>

#include <fstream>

#include "BoyamaFixture.h"
#include "engine/core/Input.h"
#include "engine/render/Capture.h"
#include "games/creative/photo_saving/FotoKaydetme.h"
#include "games/creative/photo_saving/IzinIstemi.h"

using namespace engine;

namespace {
constexpr const char* kDepolama = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr const char* kAnahtar = "FotoKaydetmeBilgi";

class Izin : public Boyama {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ac("MARS");
        ASSERT_OK(tap("RenkSec:Kirmizi"));
        cek({-2, 0}, {2, 0});
    }
    bool kayitli() const { return prefs().has(kAnahtar); }
    int durum() const { return prefs().getInt(kAnahtar, 99); }
};
}  // namespace

TEST_F(Izin, FirstSaveEverExplainsAsksOnceAndSaves) {
    ASSERT_FALSE(kayitli());
    kaydet();
    EXPECT_TRUE(izinAcik());
    EXPECT_EQ(izinYazisi(), "FOTOĞRAFI KAYDEDEBİLMEK İÇİN ŞİMDİ SENDEN İZİN İSTEYECEĞİM.");
    EXPECT_EQ(durum(), 0);
    EXPECT_EQ(ekran::Oku(), ekran::IzinEkran);
    EXPECT_TRUE(fotolar().empty());   // nothing before the system was asked

    ASSERT_OK(tap("AnladimTiklandi"));   // the request comes 0.01 s later and is granted
    EXPECT_FALSE(izinAcik());
    EXPECT_EQ(izinYazisi(), "");
    wait(0.2);
    EXPECT_EQ(durum(), -1);
    ASSERT_EQ(fotolar().size(), 1u);
    std::string ad = fotolar()[0].filename().string();
    EXPECT_TRUE(ad.ends_with(".png.jpg")) << ad;
    EXPECT_GT(std::stoll(ad), 630000000000000000LL);   // ticks since year 1: this century
    EXPECT_TRUE(mesajGorunuyor());
    EXPECT_EQ(m->mesajYazi->text, "KAYDEDİLDİ.");
    EXPECT_FALSE(m->kaydetDugme->activeSelf());
    EXPECT_FALSE(m->temizleDugme->activeSelf());
    wait(2.0);
    EXPECT_TRUE(m->kaydetDugme->activeSelf());
    EXPECT_TRUE(m->temizleDugme->activeSelf());
    // The screen state stays the prompt's after going on: the next back key only cancels.
    EXPECT_EQ(ekran::Oku(), ekran::IzinEkran);
    back();
    frames(2);
    EXPECT_EQ(ekran::Oku(), ekran::Oyun);
    EXPECT_EQ(durum(), -1);
    EXPECT_EQ(cizgiSayisi(), 1);
}

TEST_F(Izin, RefusalsLeadToTheSecondExplanationThenToTheSettings) {
    const char* ikinci = "FOTOĞRAFI KAYDETMEK İÇİN DAHA ÖNCE İZİN İSTEMİŞTİM, AMA SEN İZİN VERMEMİŞTİN.ŞİMDİ SENDEN TEKRAR İZİN İSTEYECEĞİM.";
    const char* ayarlar = "FOTOĞRAFI KAYDETMEK İÇİN İZİN VERMEDİN. ARTIK İZİN VEREBİLMEK İÇİN CİHAZIN AYARLAR MENÜSÜNÜ KULLANMALISIN.";
    // Refused at the first request: nothing written, no toast, the state stays 0.
    ASSERT_OK(permission(kDepolama, "ask-again"));
    kaydet();
    anladim();
    EXPECT_EQ(durum(), 0);
    EXPECT_TRUE(fotolar().empty());
    EXPECT_FALSE(mesajGorunuyor());
    // The next save explains again; refused with may-ask-again, it stays 1 and explains again.
    kaydet();
    EXPECT_EQ(izinYazisi(), ikinci);
    EXPECT_EQ(durum(), 1);
    ASSERT_OK(permission(kDepolama, "ask-again"));
    anladim();
    EXPECT_EQ(durum(), 1);
    kaydet();
    EXPECT_EQ(izinYazisi(), ikinci);
    // Refused for good.
    ASSERT_OK(permission(kDepolama, "denied"));
    anladim();
    EXPECT_EQ(durum(), 2);
    EXPECT_TRUE(fotolar().empty());
    // Now the system is asked silently; refused, the settings message shows and 2 stays.
    ASSERT_OK(permission(kDepolama, "denied"));
    ASSERT_OK(tap("FotoKaydet"));
    EXPECT_TRUE(izinAcik());
    EXPECT_EQ(izinYazisi(), ayarlar);
    EXPECT_EQ(durum(), 2);
    wait(0.6);
    anladim();   // closes only
    EXPECT_FALSE(izinAcik());
    EXPECT_EQ(durum(), 2);
    EXPECT_TRUE(fotolar().empty());
    EXPECT_FALSE(mesajGorunuyor());
    // Allowed in the settings meanwhile: the silent request is granted and the save runs, no prompt.
    ASSERT_OK(tap("FotoKaydet"));
    EXPECT_FALSE(izinAcik());
    wait(0.2);
    EXPECT_EQ(durum(), -1);
    EXPECT_EQ(fotolar().size(), 1u);
    EXPECT_EQ(m->mesajYazi->text, "KAYDEDİLDİ.");
}

TEST_F(Izin, CancelForgetsTheFirstExplanationAndKeepsTheSecond) {
    struct Durum { bool once; int deger; bool sonraVar; int sonra; const char* yazi; };
    const Durum durumlar[] = {
        {false, 0, false, 0, "FOTOĞRAFI KAYDEDEBİLMEK İÇİN ŞİMDİ SENDEN İZİN İSTEYECEĞİM."},
        {true, 0, true, 1,
         "FOTOĞRAFI KAYDETMEK İÇİN DAHA ÖNCE İZİN İSTEMİŞTİM, AMA SEN İZİN VERMEMİŞTİN.ŞİMDİ SENDEN TEKRAR İZİN İSTEYECEĞİM."},
        {true, 1, true, 1,
         "FOTOĞRAFI KAYDETMEK İÇİN DAHA ÖNCE İZİN İSTEMİŞTİM, AMA SEN İZİN VERMEMİŞTİN.ŞİMDİ SENDEN TEKRAR İZİN İSTEYECEĞİM."},
    };
    for (const Durum& d : durumlar) {
        if (d.once) prefs().setInt(kAnahtar, d.deger);
        else prefs().remove(kAnahtar);
        kaydet();
        EXPECT_EQ(izinYazisi(), d.yazi);
        iptal();
        EXPECT_FALSE(izinAcik());
        EXPECT_EQ(ekran::Oku(), ekran::Oyun);
        EXPECT_EQ(kayitli(), d.sonraVar) << d.deger;
        if (d.sonraVar) {
            EXPECT_EQ(durum(), d.sonra);
        }
    }
    EXPECT_TRUE(fotolar().empty());
    EXPECT_FALSE(mesajGorunuyor());
}

TEST_F(Izin, CancelAlsoForgetsACameraPromptLeftAtItsFirstExplanation) {
    prefs().setInt(tercih::KameraBilgi, 0);
    kaydet();
    iptal();
    EXPECT_FALSE(prefs().has(tercih::KameraBilgi));
    EXPECT_FALSE(kayitli());
}

TEST_F(Izin, TheBackKeyOnThePromptCancelsIt) {
    kaydet();
    ASSERT_TRUE(izinAcik());
    back();
    frames(2);
    EXPECT_FALSE(izinAcik());
    EXPECT_EQ(ekran::Oku(), ekran::Oyun);
    EXPECT_FALSE(kayitli());
    EXPECT_FALSE(m->cikisPaneli->activeSelf());   // it did not go on to the exit question
}

TEST_F(Izin, AfterGoingOnTheBackKeyClosesNothingAndOnlySetsTheGamesState) {
    ASSERT_OK(permission(kDepolama, "ask-again"));
    kaydet();
    anladim();
    ASSERT_EQ(ekran::Oku(), ekran::IzinEkran);
    back();
    frames(2);
    EXPECT_EQ(ekran::Oku(), ekran::Oyun);
    EXPECT_FALSE(izinAcik());
    EXPECT_FALSE(m->cikisPaneli->activeSelf());
    EXPECT_FALSE(kayitli());   // the 0 left by the refused request is forgotten like a cancel
}

TEST_F(Izin, GrantedOnceInEitherGameTheSaveRunsAtOnce) {
    // -1 is what the first granted save stores, here or in the photo booth: the key is shared.
    prefs().setInt(kAnahtar, -1);
    ASSERT_OK(tap("FotoKaydet"));
    EXPECT_FALSE(izinAcik());
    EXPECT_EQ(ekran::Oku(), ekran::Oyun);
    wait(0.1);
    EXPECT_EQ(fotolar().size(), 1u);
    EXPECT_EQ(m->mesajYazi->text, "KAYDEDİLDİ.");
}

TEST_F(Izin, TheSavedJpegDecodesToTheCapturedDrawing) {
    prefs().setInt(kAnahtar, -1);
    ASSERT_OK(tap("FotoKaydet"));
    wait(0.1);
    ASSERT_EQ(fotolar().size(), 1u);
    Sprite s = m->cekilenFoto->sprite();
    ASSERT_TRUE(s.picture);
    const Picture& p = *s.picture;
    SDL_Rect r = m->YakalamaAlani();
    EXPECT_EQ(p.width, r.w);
    EXPECT_EQ(p.height, r.h);
    EXPECT_EQ(p.channels, 3);
    SDL_Surface* j = IMG_Load(fotolar()[0].c_str());
    ASSERT_NE(j, nullptr);
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(j, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(j);
    ASSERT_EQ(rgb->w, p.width);
    ASSERT_EQ(rgb->h, p.height);
    double fark = 0;
    int kirmizi = 0;
    for (int y = 0; y < p.height; ++y) {
        auto* satir = static_cast<const uint8_t*>(rgb->pixels) + size_t(y) * rgb->pitch;
        for (int x = 0; x < p.width; ++x) {
            const uint8_t* a = &p.pixels[(size_t(y) * p.width + x) * 3];
            const uint8_t* b = satir + x * 3;
            for (int c = 0; c < 3; ++c) fark += std::abs(int(a[c]) - int(b[c]));
            if (b[0] > 220 && b[1] < 120 && b[2] < 120) ++kirmizi;
        }
    }
    SDL_FreeSurface(rgb);
    EXPECT_LT(fark / (double(p.width) * p.height * 3), 4.0);
    EXPECT_GT(kirmizi, 500);   // the red stroke is in the photo
}

TEST_F(Izin, ASaveThatCannotBeWrittenSaysSoAndLosesNothing) {
    struct Durum { const char* ne; ApplicationPath yer; bool engel; };
    const Durum durumlar[] = {{"the read-only assets", ApplicationPath::Assets, false},
                              {"a file where the folder goes", ApplicationPath::PersistentData, true}};
    prefs().setInt(kAnahtar, -1);
    prefs().setString("MARS" + std::string(tercih::BoyamaOyunu), tercih::BirKereYildizVerildi);
    auto anahtarlar = prefs().keys();
    for (const Durum& d : durumlar) {
        m->ApplicationPath = d.yer;
        if (d.engel) {
            std::filesystem::create_directories(fotoKlasoru().parent_path());
            std::ofstream(fotoKlasoru()) << "x";
        }
        int cizgi = cizgiSayisi(), say = m->say;
        size_t pismis = m->boyaKatmani->bakedCount();
        wait(2.5);   // the buttons of a previous case are back
        ASSERT_OK(tap("FotoKaydet"));
        wait(0.1);
        EXPECT_EQ(m->mesajYazi->text, "KAYDEDİLEMEDİ!") << d.ne;
        EXPECT_TRUE(mesajGorunuyor()) << d.ne;
        EXPECT_EQ(cizgiSayisi(), cizgi) << d.ne;
        EXPECT_EQ(m->boyaKatmani->bakedCount(), pismis) << d.ne;
        EXPECT_EQ(m->say, say) << d.ne;
        EXPECT_EQ(prefs().keys(), anahtarlar) << d.ne;
        EXPECT_EQ(durum(), -1) << d.ne;
        EXPECT_TRUE(m->boyanabilirmi) << d.ne;
    }
    // Painting goes on after the failure.
    cek({-2, 1}, {2, 1});
    EXPECT_EQ(cizgiSayisi(), 2);
}
