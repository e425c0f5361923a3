#pragma once
// The photo booth in the real menu scene, driven through the menu's camera button, the booth's
// own buttons, the prompt's buttons and the back key.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "games/creative/photo_booth/FotoCekmeYonetimi.h"
#include "menu/MenuYonetimi.h"
#include "shell/Sabitler.h"
#include "support/GameTest.h"

class FotoKabini : public GameTest {
protected:
    FotoCekmeYonetimi* b = nullptr;
    MenuYonetimi* menu = nullptr;

    // A small frame keeps the drawing cheap; the photo's own size is checked against it.
    void SetUp() override {
        GameTest::SetUp();
        cfg.width = 640;
        cfg.height = 360;
    }

    void menuyuAc() {
        start("Menu");
        frames(2);
        bul();
    }
    void bul() {
        b = engine::World::findComponent<FotoCekmeYonetimi>(true);
        menu = engine::World::findComponent<MenuYonetimi>(true);
        ASSERT_NE(b, nullptr);
        ASSERT_NE(menu, nullptr);
    }
    // The camera permission already granted on an earlier day.
    static void kameraIzniVar() { engine::prefs().setInt(tercih::KameraBilgi, -1); }
    static void depolamaIzniVar() { engine::prefs().setInt(tercih::FotoKaydetmeBilgi, -1); }

    // The menu's camera button; the prompt's box (or the live view) has settled afterwards.
    void kameraDugmesi() {
        ASSERT_OK(tap("KameraAcKapat"));
        wait(0.5);
    }
    void anladim() {
        ASSERT_OK(tap("AnladimTiklandi"));
        wait(0.2);
    }
    // Opens the booth from the menu, going on from the prompt when it shows.
    void kabiniAc() {
        kameraDugmesi();
        if (izinAcik()) anladim();
        ASSERT_TRUE(canli()) << "the live view did not open";
    }
    void fotoCek() {
        ASSERT_OK(tap("FotoCek"));
        frames(3);
    }

    bool canli() const { return b->kamera && b->fotoPanel->activeInHierarchy(); }
    std::string kameraAdi() const { return b->kamera ? b->kamera->deviceName() : std::string("(none)"); }
    float goruntuOlcegi() const { return b->goruntu->object().localScale.x; }
    bool izinAcik() const { return b->kameraIzinPanel->activeSelf(); }
    bool gorunur(const char* ad) const {
        engine::Object* o = engine::World::findIncludingInactive(ad);
        return o && o->activeInHierarchy();
    }
    std::string mesaj() const { return b->mesajYazi->object().activeSelf() ? b->mesajYazi->text : std::string(); }
    static int kayitliNo() { return engine::prefs().getInt(tercih::KameraNo, -99); }
    static float kayitliOlcek() { return engine::prefs().getFloat(tercih::ScaleX, 0.f); }

    std::filesystem::path fotoKlasoru() const { return std::filesystem::path(dataDir) / "Pictures" / "PofitoGezegenler"; }
    std::vector<std::filesystem::path> fotolar() const {
        std::vector<std::filesystem::path> v;
        std::error_code ec;
        for (auto& e : std::filesystem::directory_iterator(fotoKlasoru(), ec)) v.push_back(e.path());
        return v;
    }
};
