// The photo booth through the menu: which camera opens, the flip and the switch and what is
// remembered of them, the photo without the controls, the photo menu, the save and its
// failure, the back key, and every way the live view can fail to be had.
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "FotoKabiniFixture.h"
#include "engine/anim/Animator.h"
#include "engine/automation/Simulated.h"
#include "engine/render/Capture.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "games/creative/photo_saving/FotoKaydetme.h"

using namespace engine;

namespace {
constexpr const char* kIlkKameraAciklamasi = "KAMERAYI KULLANMAK İÇİN ŞİMDİ SENDEN İZİN İSTEYECEĞİM.";

// Mean difference per byte of two pictures of one size.
double ortalamaFark(const Picture& a, const Picture& b) {
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.channels, b.channels);
    size_t n = std::min(a.pixels.size(), b.pixels.size());
    if (n == 0) return 1e9;
    double fark = 0;
    for (size_t i = 0; i < n; ++i) fark += std::abs(int(a.pixels[i]) - int(b.pixels[i]));
    return fark / double(n);
}

// Mean difference per byte inside a screen rectangle.
double alanFarki(const Picture& a, const Picture& b, SDL_Rect r) {
    double fark = 0;
    size_t n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            for (int c = 0; c < 3; ++c) {
                size_t i = (size_t(y) * a.width + x) * 3 + c;
                fark += std::abs(int(a.pixels[i]) - int(b.pixels[i]));
                ++n;
            }
    return n ? fark / double(n) : 0;
}

// Where an object of the canvas lies on the screen, in pixels.
SDL_Rect ekranAlani(const char* ad) {
    Object* o = World::findIncludingInactive(ad);
    Vec2 k[4];
    if (!o || !ui::screenCorners(*o, k)) return {0, 0, 0, 0};
    float x0 = std::min({k[0].x, k[1].x, k[2].x, k[3].x}), x1 = std::max({k[0].x, k[1].x, k[2].x, k[3].x});
    float y0 = std::min({k[0].y, k[1].y, k[2].y, k[3].y}), y1 = std::max({k[0].y, k[1].y, k[2].y, k[3].y});
    return {int(x0) + 2, int(y0) + 2, int(x1 - x0) - 4, int(y1 - y0) - 4};
}
}  // namespace

// --- which camera opens ---

TEST_F(FotoKabini, TheFirstOpeningEverTakesTheLastRearCameraUnflipped) {
    menuyuAc();
    ASSERT_OK(camera("Ön 1", "front"));
    ASSERT_OK(camera("Arka 1", "rear"));
    ASSERT_OK(camera("Ön 2", "front"));
    ASSERT_OK(camera("Arka 2", "rear"));
    ASSERT_OK(camera("Ön 3", "front"));
    EXPECT_FALSE(gorunur("fotoPanel"));

    kameraDugmesi();
    EXPECT_TRUE(izinAcik());
    EXPECT_EQ(b->fotocekmesajyazi->text, kIlkKameraAciklamasi);
    EXPECT_EQ(ekran::Oku(), ekran::IzinEkran);
    EXPECT_TRUE(menu->pause);   // a prompt stops the menu's drags
    EXPECT_FALSE(canli());

    anladim();   // the system asks and the child grants
    ASSERT_TRUE(canli());
    EXPECT_EQ(kameraAdi(), "Arka 2");
    EXPECT_EQ(b->kamerano, 3);
    EXPECT_EQ(kayitliNo(), 3);
    EXPECT_EQ(kayitliOlcek(), 1.f);
    EXPECT_EQ(goruntuOlcegi(), 1.f);
    EXPECT_EQ(prefs().getInt(tercih::KameraBilgi), -1);
    EXPECT_EQ(ekran::Oku(), ekran::KameraEkran);
    EXPECT_TRUE(menu->pause);   // the booth in front: the menu's drags stop

    // The live image shows the camera's moving picture at its proportions.
    frames(2);
    ASSERT_EQ(b->goruntu->picture, b->kamera->picture());
    ASSERT_FALSE(b->goruntu->picture->empty());
    EXPECT_FLOAT_EQ(b->fit->aspectRatio, float(b->kamera->width()) / float(b->kamera->height()));
    uint64_t v = b->goruntu->picture->version;
    wait(0.2);
    EXPECT_GT(b->goruntu->picture->version, v);
}

TEST_F(FotoKabini, WithOnlyFrontCamerasTheLastFrontOneOpensUnflipped) {
    menuyuAc();
    ASSERT_OK(camera("Ön 1", "front"));
    ASSERT_OK(camera("Ön 2", "front"));
    kameraIzniVar();
    kabiniAc();
    EXPECT_EQ(kameraAdi(), "Ön 2");
    EXPECT_EQ(kayitliNo(), 1);
    EXPECT_EQ(goruntuOlcegi(), 1.f);
    EXPECT_TRUE(menu->pause);   // no prompt, but the booth in front stops the drags too
}

TEST_F(FotoKabini, AStoredCameraIsOpenedAgainAndOneNoLongerThereFallsBackToTheFirstOpeningsChoice) {
    struct Durum {
        int kayitli;
        const char* beklenen;
        int sonraKayitli;
    };
    // Cameras: 0 rear, 1 front, 2 front.
    const Durum durumlar[] = {{1, "Ön A", 1}, {2, "Ön B", 2}, {3, "Arka", 0}, {7, "Arka", 0}, {-1, "Arka", 0}};
    menuyuAc();
    kameraIzniVar();
    for (const Durum& d : durumlar) {
        automation::simulated().cameras.clear();
        ASSERT_OK(camera("Arka", "rear"));
        ASSERT_OK(camera("Ön A", "front"));
        ASSERT_OK(camera("Ön B", "front"));
        prefs().setInt(tercih::KameraNo, d.kayitli);
        prefs().setFloat(tercih::ScaleX, -1.f);
        kabiniAc();
        EXPECT_EQ(kameraAdi(), d.beklenen) << "stored " << d.kayitli;
        EXPECT_EQ(b->kamerano, d.sonraKayitli) << "stored " << d.kayitli;
        EXPECT_EQ(kayitliNo(), d.sonraKayitli) << "stored " << d.kayitli;
        EXPECT_EQ(goruntuOlcegi(), -1.f) << "the child's flip is kept";
        ASSERT_OK(tap("KameraAcKapat:Kapat"));
        frames(1);
        ASSERT_FALSE(canli());
    }
}

TEST_F(FotoKabini, AStoredCameraGoneWithTheWholeListOpensNothingAndSaysSo) {
    menuyuAc();
    prefs().setInt(tercih::KameraNo, 2);
    kameraIzniVar();
    kameraDugmesi();
    EXPECT_FALSE(canli());
    EXPECT_EQ(mesaj(), fotokabini::KameraYok);
    EXPECT_EQ(kayitliNo(), 2);   // nothing to choose instead: the choice waits for the camera
}

// --- switching and flipping ---

TEST_F(FotoKabini, SwitchingToAFrontCameraFlipsTheFlipButtonTogglesAndTheChoiceSurvivesReopening) {
    menuyuAc();
    ASSERT_OK(camera("Arka", "rear"));
    ASSERT_OK(camera("Ön", "front"));
    kameraIzniVar();
    kabiniAc();
    ASSERT_EQ(kameraAdi(), "Arka");
    ASSERT_EQ(goruntuOlcegi(), 1.f);

    ASSERT_OK(tap("KamerayiDgistir"));
    frames(1);
    EXPECT_EQ(kameraAdi(), "Ön");
    EXPECT_EQ(kayitliNo(), 1);
    EXPECT_EQ(kayitliOlcek(), -1.f);
    EXPECT_EQ(goruntuOlcegi(), -1.f);

    ASSERT_OK(tap("KameraAcisiniDegistir"));
    frames(1);
    EXPECT_EQ(kayitliOlcek(), 1.f);
    EXPECT_EQ(goruntuOlcegi(), 1.f);
    ASSERT_OK(tap("KameraAcisiniDegistir"));
    ASSERT_OK(tap("KameraAcisiniDegistir"));
    frames(1);
    EXPECT_EQ(goruntuOlcegi(), 1.f);

    // Closed and opened again in the same visit, then in a new run of the game.
    ASSERT_OK(tap("KameraAcKapat:Kapat"));
    frames(1);
    EXPECT_FALSE(canli());
    kabiniAc();
    EXPECT_EQ(kameraAdi(), "Ön");
    EXPECT_EQ(goruntuOlcegi(), 1.f);

    restart("Menu");
    frames(2);
    bul();
    ASSERT_OK(camera("Arka", "rear"));
    ASSERT_OK(camera("Ön", "front"));
    kabiniAc();
    EXPECT_EQ(kameraAdi(), "Ön");
    EXPECT_EQ(goruntuOlcegi(), 1.f);

    // Back to the rear camera: unflipped, whatever the flip was.
    ASSERT_OK(tap("KameraAcisiniDegistir"));
    frames(1);
    ASSERT_EQ(goruntuOlcegi(), -1.f);
    ASSERT_OK(tap("KamerayiDgistir"));
    frames(1);
    EXPECT_EQ(kameraAdi(), "Arka");
    EXPECT_EQ(goruntuOlcegi(), 1.f);
    EXPECT_EQ(kayitliOlcek(), 1.f);
}

TEST_F(FotoKabini, SwitchingWrapsFromTheLastCameraToTheFirst) {
    menuyuAc();
    ASSERT_OK(camera("Bir", "front"));
    ASSERT_OK(camera("İki", "front"));
    ASSERT_OK(camera("Üç", "rear"));
    kameraIzniVar();
    kabiniAc();
    ASSERT_EQ(kameraAdi(), "Üç");   // the last rear one
    const char* sira[] = {"Bir", "İki", "Üç", "Bir"};
    const int nolar[] = {0, 1, 2, 0};
    for (int i = 0; i < 4; ++i) {
        ASSERT_OK(tap("KamerayiDgistir"));
        frames(1);
        EXPECT_EQ(kameraAdi(), sira[i]);
        EXPECT_EQ(kayitliNo(), nolar[i]);
        EXPECT_TRUE(canli());
    }
}

TEST_F(FotoKabini, SwitchingFollowsTheCamerasTheDeviceHasNow) {
    menuyuAc();
    ASSERT_OK(camera("Bir", "rear"));
    ASSERT_OK(camera("İki", "front"));
    kameraIzniVar();
    kabiniAc();
    ASSERT_EQ(kameraAdi(), "Bir");
    ASSERT_OK(removeCamera("İki"));   // unplugged while the first one plays
    ASSERT_OK(tap("KamerayiDgistir"));
    frames(2);
    EXPECT_EQ(kameraAdi(), "Bir");   // one camera left: the switch comes back to it
    EXPECT_EQ(kayitliNo(), 0);
    EXPECT_TRUE(canli());
}

TEST_F(FotoKabini, FlippingWithoutARunningCameraDoesNothing) {
    menuyuAc();
    ASSERT_OK(camera("Bir", "rear"));
    prefs().setFloat(tercih::ScaleX, 1.f);
    b->KameraAcisiniDegistir();   // no button is on screen for it: the booth is closed
    EXPECT_EQ(kayitliOlcek(), 1.f);
    b->KamerayiDgistir();
    EXPECT_FALSE(canli());
}

// --- the photo ---

TEST_F(FotoKabini, ThePhotoIsTheWholeScreenWithoutTheControls) {
    menuyuAc();
    ASSERT_OK(camera("Arka", "rear"));
    kameraIzniVar();
    kabiniAc();
    // Without focus the camera keeps its last frame, so the screen stands still to compare.
    focusLost();
    frames(3);
    ASSERT_FALSE(b->kamera->deviceOpen());

    Object* kontroller = World::findIncludingInactive("gizlenecekUi");
    kontroller->hide();
    frames(1);
    Picture kontrolsuz = captureScreen({0, 0, 640, 360});
    kontroller->show();
    frames(1);
    Picture kontrollu = captureScreen({0, 0, 640, 360});
    SDL_Rect deklansor = ekranAlani("FotoCek"), kapat = ekranAlani("KameraAcKapat:Kapat");
    ASSERT_GT(deklansor.w, 10);
    ASSERT_GT(alanFarki(kontrollu, kontrolsuz, deklansor), 20.0) << "the shutter button shows on screen";

    fotoCek();
    ASSERT_TRUE(b->tex);
    EXPECT_EQ(b->tex->width, 640);
    EXPECT_EQ(b->tex->height, 360);
    EXPECT_EQ(b->tex->channels, 3);
    EXPECT_LT(ortalamaFark(*b->tex, kontrolsuz), 0.5);
    EXPECT_LT(alanFarki(*b->tex, kontrolsuz, deklansor), 0.5);
    EXPECT_LT(alanFarki(*b->tex, kontrolsuz, kapat), 0.5);

    // The photo stands over the live view with the photo menu; the controls are back.
    EXPECT_TRUE(gorunur("cekilenFoto"));
    EXPECT_EQ(b->cekilenFoto->picture.picture, b->tex);
    EXPECT_TRUE(gorunur("gizlenecekUi"));
    EXPECT_TRUE(gorunur("FotoKaydet"));
    EXPECT_TRUE(gorunur("YenidenCek"));
    EXPECT_FALSE(gorunur("FotoCek"));
    EXPECT_FALSE(gorunur("KameraAcisiniDegistir"));
    EXPECT_FALSE(gorunur("KamerayiDgistir"));
    EXPECT_TRUE(b->kamera);   // the camera keeps running behind the photo
    EXPECT_EQ(ekran::Oku(), ekran::KameraEkran);

    ASSERT_OK(tap("YenidenCek"));
    frames(1);
    EXPECT_FALSE(gorunur("cekilenFoto"));
    EXPECT_TRUE(gorunur("FotoCek"));
    EXPECT_TRUE(gorunur("KamerayiDgistir"));
    EXPECT_FALSE(gorunur("FotoKaydet"));
    EXPECT_TRUE(canli());
}

TEST_F(FotoKabini, TheBackKeyOnThePhotoMenuClosesTheWholeBoothAndTheNextOpeningStartsClean) {
    menuyuAc();
    ASSERT_OK(camera("Arka", "rear"));
    kameraIzniVar();
    kabiniAc();
    fotoCek();
    ASSERT_TRUE(gorunur("FotoKaydet"));
    back();
    frames(1);
    EXPECT_FALSE(canli());
    EXPECT_FALSE(b->kamera);
    EXPECT_FALSE(gorunur("fotoPanel"));
    EXPECT_EQ(b->goruntu->picture, nullptr);
    EXPECT_EQ(ekran::Oku(), ekran::AnaEkran);
    EXPECT_FALSE(menu->pause);
    // The next back key is the menu's own again: the quit confirmation.
    back();
    frames(1);
    EXPECT_EQ(ekran::Oku(), ekran::CikisEkran);
    wait(0.5);   // the box has opened
    ASSERT_OK(tap("IptalTiklandi"));
    frames(1);
    ASSERT_EQ(ekran::Oku(), ekran::AnaEkran);

    kabiniAc();
    EXPECT_FALSE(gorunur("cekilenFoto"));
    EXPECT_TRUE(gorunur("FotoCek"));
    EXPECT_FALSE(gorunur("FotoKaydet"));
    EXPECT_FALSE(b->fotoAcilirMenu->get<Animator>()->getBool("Acil"));   // no empty photo menu
    back();
    frames(1);
    EXPECT_FALSE(canli());
}

// --- saving ---

TEST_F(FotoKabini, AHeadlessRunSavesARealJpegOfTheScreenThroughBothPrompts) {
    cfg.width = 1280;
    cfg.height = 720;
    menuyuAc();
    ASSERT_OK(camera("Ön", "front"));
    kabiniAc();   // the camera prompt, granted
    fotoCek();
    ASSERT_OK(tap("FotoKaydet"));
    wait(0.5);
    ASSERT_TRUE(izinAcik());   // the storage prompt over the live view
    EXPECT_EQ(b->fotocekmesajyazi->text, "FOTOĞRAFI KAYDEDEBİLMEK İÇİN ŞİMDİ SENDEN İZİN İSTEYECEĞİM.");
    EXPECT_TRUE(fotolar().empty());
    anladim();
    EXPECT_EQ(prefs().getInt(tercih::FotoKaydetmeBilgi), -1);
    ASSERT_EQ(fotolar().size(), 1u);
    const std::filesystem::path yol = fotolar()[0];
    EXPECT_TRUE(yol.filename().string().ends_with(".png.jpg")) << yol;
    EXPECT_EQ(mesaj(), foto::Kaydedildi);
    EXPECT_FALSE(gorunur("FotoKaydet"));
    EXPECT_FALSE(gorunur("YenidenCek"));

    SDL_Surface* okunan = IMG_Load(yol.c_str());
    ASSERT_NE(okunan, nullptr) << IMG_GetError();
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(okunan, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(okunan);
    ASSERT_NE(rgb, nullptr);
    EXPECT_EQ(rgb->w, 1280);
    EXPECT_EQ(rgb->h, 720);
    Picture jpeg;
    jpeg.width = rgb->w;
    jpeg.height = rgb->h;
    jpeg.channels = 3;
    jpeg.pixels.resize(size_t(rgb->w) * rgb->h * 3);
    for (int y = 0; y < rgb->h; ++y)
        std::memcpy(jpeg.pixels.data() + size_t(y) * rgb->w * 3, static_cast<uint8_t*>(rgb->pixels) + y * rgb->pitch,
                    size_t(rgb->w) * 3);
    SDL_FreeSurface(rgb);
    EXPECT_LT(ortalamaFark(jpeg, *b->tex), 4.0);   // the photo, as JPEG at quality 90 keeps it

    // 2 s later the photo menu closes and the live view's buttons are back.
    wait(2.1);
    EXPECT_FALSE(gorunur("cekilenFoto"));
    EXPECT_TRUE(gorunur("FotoCek"));
    EXPECT_FALSE(gorunur("FotoKaydet"));
    EXPECT_TRUE(canli());
    // After going on the screen state stays the prompt's; the back key then only cancels,
    // back to the live view.
    EXPECT_EQ(ekran::Oku(), ekran::IzinEkran);
    back();
    frames(1);
    EXPECT_EQ(ekran::Oku(), ekran::KameraEkran);
    EXPECT_TRUE(menu->pause);
    EXPECT_TRUE(canli());
}

TEST_F(FotoKabini, AFailedSaveSaysSoAndClosesThePhotoMenuTwoSecondsLater) {
    menuyuAc();
    ASSERT_OK(camera("Arka", "rear"));
    kameraIzniVar();
    depolamaIzniVar();
    b->ApplicationPath = ApplicationPath::Assets;   // read-only: nothing can be written there
    kabiniAc();
    fotoCek();
    ASSERT_OK(tap("FotoKaydet"));
    wait(0.1);
    EXPECT_FALSE(izinAcik());
    EXPECT_EQ(mesaj(), foto::Kaydedilemedi);
    EXPECT_FALSE(gorunur("FotoKaydet"));
    EXPECT_FALSE(gorunur("YenidenCek"));
    EXPECT_TRUE(gorunur("cekilenFoto"));
    wait(1.5);
    EXPECT_TRUE(gorunur("cekilenFoto"));
    wait(0.6);
    EXPECT_FALSE(gorunur("cekilenFoto"));   // the photo is not offered again
    EXPECT_FALSE(gorunur("FotoKaydet"));
    EXPECT_TRUE(gorunur("FotoCek"));
    EXPECT_EQ(mesaj(), "");
    EXPECT_TRUE(canli());
    EXPECT_EQ(ekran::Oku(), ekran::KameraEkran);
}

TEST_F(FotoKabini, CancellingTheStoragePromptByTheBackKeyKeepsTheLiveView) {
    menuyuAc();
    ASSERT_OK(camera("Arka", "rear"));
    kameraIzniVar();
    kabiniAc();
    fotoCek();
    ASSERT_OK(tap("FotoKaydet"));
    wait(0.5);
    ASSERT_TRUE(izinAcik());
    EXPECT_TRUE(menu->pause);
    back();
    frames(1);
    EXPECT_FALSE(izinAcik());
    EXPECT_FALSE(prefs().has(tercih::FotoKaydetmeBilgi));   // cancelled at the first explanation: forgotten
    EXPECT_EQ(ekran::Oku(), ekran::KameraEkran);
    EXPECT_TRUE(menu->pause);   // the live view is still in front
    EXPECT_TRUE(gorunur("FotoKaydet"));   // the photo is still offered
    EXPECT_TRUE(canli());
}

TEST_F(FotoKabini, CancellingTheCameraPromptLeavesTheMenuAsItWas) {
    menuyuAc();
    ASSERT_OK(camera("Arka", "rear"));
    kameraDugmesi();
    ASSERT_TRUE(izinAcik());
    ASSERT_OK(tap("IptalTiklandi"));
    frames(1);
    EXPECT_FALSE(izinAcik());
    EXPECT_FALSE(canli());
    EXPECT_FALSE(prefs().has(tercih::KameraBilgi));
    EXPECT_EQ(ekran::Oku(), ekran::AnaEkran);
    EXPECT_FALSE(menu->pause);
    // A camera refused at the system request opens nothing; the next press explains again.
    ASSERT_OK(permission("android.permission.CAMERA", "ask-again"));
    kameraDugmesi();
    anladim();
    EXPECT_FALSE(canli());
    EXPECT_EQ(prefs().getInt(tercih::KameraBilgi), 0);
    back();   // "İzinEkran" stays after going on: the back key cancels
    frames(1);
    EXPECT_EQ(ekran::Oku(), ekran::AnaEkran);
    EXPECT_FALSE(menu->pause);
}

// --- when there is no live view to be had ---

TEST_F(FotoKabini, WithoutCamerasNothingOpensTheChildIsToldAndTheBackKeyIsTheMenusAgain) {
    menuyuAc();
    kameraDugmesi();
    anladim();   // granted, but there is no camera
    EXPECT_FALSE(canli());
    EXPECT_FALSE(gorunur("fotoPanel"));
    EXPECT_EQ(mesaj(), fotokabini::KameraYok);
    EXPECT_EQ(prefs().getInt(tercih::KameraBilgi), -1);
    EXPECT_FALSE(prefs().has(tercih::KameraNo));
    EXPECT_EQ(ekran::Oku(), ekran::AnaEkran);
    EXPECT_FALSE(menu->pause);
    back();
    frames(1);
    EXPECT_EQ(ekran::Oku(), ekran::CikisEkran);
}

TEST_F(FotoKabini, ACameraThatWillNotOpenOrGoesAwayEndsTheLiveViewWithAMessage) {
    struct Durum {
        const char* ne;
        bool bozuk;
        bool fotoMenusunde;
        const char* mesaj;
    };
    const Durum durumlar[] = {
        {"held by another program", true, false, fotokabini::KameraAcilamadi},
        {"unplugged during the live view", false, false, fotokabini::KameraKoptu},
        {"unplugged while the photo is shown", false, true, fotokabini::KameraKoptu},
    };
    menuyuAc();
    kameraIzniVar();
    for (const Durum& d : durumlar) {
        automation::simulated().cameras.clear();
        ASSERT_OK(camera("Kamera", "front", d.bozuk));
        wait(2.5);   // the toast of the case before has gone
        kameraDugmesi();
        if (!d.bozuk) {
            ASSERT_TRUE(canli()) << d.ne;
            if (d.fotoMenusunde) fotoCek();
            ASSERT_OK(removeCamera("Kamera"));
            frames(2);
        }
        EXPECT_FALSE(canli()) << d.ne;
        EXPECT_FALSE(b->kamera) << d.ne;
        EXPECT_FALSE(gorunur("fotoPanel")) << d.ne;
        EXPECT_EQ(mesaj(), d.mesaj) << d.ne;
        EXPECT_EQ(ekran::Oku(), ekran::AnaEkran) << d.ne;
        EXPECT_FALSE(menu->pause) << d.ne;
    }
}

TEST_F(FotoKabini, TheDeviceIsLetGoWhileTheAppHasNoFocusAndWhenTheBoothCloses) {
    menuyuAc();
    ASSERT_OK(camera("Arka", "rear"));
    kameraIzniVar();
    kabiniAc();
    frames(2);
    ASSERT_TRUE(b->kamera->deviceOpen());
    focusLost();
    frames(2);
    EXPECT_FALSE(b->kamera->deviceOpen());
    EXPECT_TRUE(canli());   // the view stays, with its last picture
    focusGained();
    frames(2);
    EXPECT_TRUE(b->kamera->deviceOpen());
    PicturePtr resim = b->kamera->picture();
    ASSERT_OK(tap("KameraAcKapat:Kapat"));
    frames(1);
    EXPECT_FALSE(b->kamera);
    uint64_t v = resim->version;
    wait(0.2);
    EXPECT_EQ(resim->version, v);   // nothing captures any more
}

// On a big screen the flipped picture is the same picture, mirrored (the software renderer
// once read its texture from the wrong place in a large mirrored quad).
TEST_F(FotoKabini, TheFlippedLiveViewIsTheMirrorImageOnABigScreen) {
    cfg.width = 2400;
    cfg.height = 1080;
    menuyuAc();
    ASSERT_OK(camera("Arka", "rear"));
    kameraIzniVar();
    kabiniAc();
    focusLost();   // the picture stands still
    frames(3);
    World::findIncludingInactive("gizlenecekUi")->hide();
    frames(1);
    Picture duz = captureScreen({0, 0, 2400, 1080});
    b->KameraAcisiniDegistir();
    frames(1);
    Picture ayna = captureScreen({0, 0, 2400, 1080});
    ASSERT_EQ(goruntuOlcegi(), -1.f);
    double fark = 0;
    size_t n = 0;
    for (int y = 0; y < 1080; y += 7)
        for (int x = 0; x < 2400; x += 5)
            for (int c = 0; c < 3; ++c) {
                fark += std::abs(int(ayna.pixels[(size_t(y) * 2400 + x) * 3 + c]) -
                                 int(duz.pixels[(size_t(y) * 2400 + (2399 - x)) * 3 + c]));
                ++n;
            }
    EXPECT_LT(fark / double(n), 3.0);
    EXPECT_GT(ortalamaFark(duz, ayna), 10.0);   // and it is not the unflipped one
}

// A finger on the booth never reaches the planet row behind it, also after a cancelled prompt.
TEST_F(FotoKabini, DraggingOnTheBoothCarriesPofitoNowhere) {
    menuyuAc();
    ASSERT_OK(camera("Arka", "rear"));
    kameraIzniVar();
    kabiniAc();
    Vec3 p = World::find("Pofito")->position();
    const std::string pofito = "world:" + std::to_string(p.x) + "," + std::to_string(p.y - 0.8f);
    ASSERT_OK(drag(pofito, "MARS", 1.0));
    wait(1.0);
    EXPECT_EQ(ekran::Oku(), ekran::KameraEkran);
    EXPECT_TRUE(canli());

    fotoCek();
    ASSERT_OK(tap("FotoKaydet"));
    wait(0.5);
    ASSERT_OK(tap("IptalTiklandi"));
    frames(1);
    ASSERT_OK(drag(pofito, "MARS", 1.0));
    wait(1.0);
    EXPECT_EQ(ekran::Oku(), ekran::KameraEkran);
    EXPECT_TRUE(canli());

    // Closed, the menu's drags are back.
    ASSERT_OK(tap("KameraAcKapat:Kapat"));
    frames(1);
    EXPECT_FALSE(menu->pause);
}
