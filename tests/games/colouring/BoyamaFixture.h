#pragma once
// The colouring game through its real scene: opened on a planet from the menu's services,
// painted with touches at world points, saved through the real prompt buttons.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/render/BakedLayer.h"
#include "engine/ui/Image.h"
#include "games/creative/colouring/BoyamaDokunmaNoktalariOlustur.h"
#include "games/creative/colouring/BoyamaDokunmaNoktasi.h"
#include "games/creative/colouring/BoyamaOyunuYonetim.h"
#include "games/creative/colouring/Cizgi.h"
#include "shell/Sabitler.h"
#include "shell/SahneYuklemeYonetimi.h"
#include "support/GameTest.h"

class Boyama : public GameTest {
protected:
    BoyamaOyunuYonetim* m = nullptr;

    void ac(const std::string& gezegen = "MARS", bool anlatildi = true) {
        start("Menu");
        frames(2);
        if (anlatildi) engine::prefs().setString(tercih::BoyamaOyunuAnlatim, tercih::Anlatildi);
        ASSERT_OK(setPlanet(gezegen));
        ASSERT_OK(loadScene("BoyamaOyunuYonetim"));
        ASSERT_OK(waitScene("BoyamaOyunuYonetim", 10));
        ASSERT_OK(waitUntil([] { return !SahneYuklemeYonetimi::ornek->degisiyor(); }, 10, "the change to end"));
        m = engine::World::findComponent<BoyamaOyunuYonetim>();
        ASSERT_NE(m, nullptr);
        if (anlatildi) {
            ASSERT_EQ(ekran::Oku(), ekran::Oyun);
        }
    }

    static std::string w(float x, float y) { return "world:" + std::to_string(x) + "," + std::to_string(y); }

    // A stroke through world points, one frame per point (a finger moving that fast), resting
    // `dur` frames on the last one before it lifts.
    void firca(const std::vector<engine::Vec2>& yol, int dur = 0) {
        ASSERT_FALSE(yol.empty());
        ASSERT_OK(touchDown(w(yol[0].x, yol[0].y)));
        for (size_t i = 1; i < yol.size(); ++i) ASSERT_OK(touchMove(w(yol[i].x, yol[i].y)));
        frames(dur);
        ASSERT_OK(touchUp());
    }
    // A straight stroke from a to b in steps of at most `adim` world units.
    void cek(engine::Vec2 a, engine::Vec2 b, float adim = 0.4f, int dur = 0) {
        int n = std::max(1, int(std::ceil((b - a).length() / adim)));
        std::vector<engine::Vec2> yol;
        for (int i = 0; i <= n; ++i) yol.push_back(a + (b - a) * (float(i) / float(n)));
        firca(yol, dur);
    }
    // Sweeps over the whole picture, row after row, from off its left edge to off its right.
    void hepsiniBoya(float satir = 0.3f) {
        engine::Vec3 merkez = m->cizimAlani->position();
        for (float y = merkez.y + 4.4f; y >= merkez.y - 4.4f; y -= satir)
            cek({merkez.x - 4.6f, y}, {merkez.x + 4.6f, y}, 0.45f);
    }

    int cizgiSayisi() const { return int(m->parent->children().size()); }
    engine::Object* grup() const {
        return m->dokunmaNoktalari->get<BoyamaDokunmaNoktalariOlustur>()->dokunmaNoktalari[size_t(m->boyanacakresim)];
    }
    bool izinAcik() const { return m->kameraIzinPanel->activeSelf(); }
    std::string izinYazisi() const { return m->fotocekmesajyazi->text; }
    bool mesajGorunuyor() const { return m->mesajYazi->object().activeSelf(); }

    std::filesystem::path fotoKlasoru() const { return std::filesystem::path(dataDir) / "Pictures" / "PofitoGezegenler"; }
    std::vector<std::filesystem::path> fotolar() const {
        std::vector<std::filesystem::path> v;
        std::error_code ec;
        for (auto& e : std::filesystem::directory_iterator(fotoKlasoru(), ec)) v.push_back(e.path());
        return v;
    }

    // The prompt's box opens with a short animation; a child presses once it stands.
    void kaydet() {
        ASSERT_OK(tap("FotoKaydet"));
        wait(0.6);
    }
    void anladim() {
        ASSERT_OK(tap("AnladimTiklandi"));
        wait(0.3);
    }
    void iptal() {
        ASSERT_OK(tap("IptalTiklandi"));
        wait(0.3);
    }
};
