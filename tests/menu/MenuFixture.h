#pragma once
// The menu scene, headless, with the handles its tests look at.
#include <cstdio>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "frame/hareket/HedefiTakipEt.h"
#include "menu/El.h"
#include "menu/GezegenleriKaydir.h"
#include "menu/MenuGezegen.h"
#include "menu/MenuYonetimi.h"
#include "support/GameTest.h"

class MenuTest : public GameTest {
protected:
    // A small frame: what is checked is where things are in the world, not how many pixels they
    // cover, and a small frame keeps the drawing cheap.
    void SetUp() override {
        GameTest::SetUp();
        cfg.width = 480;
        cfg.height = 270;
    }

    MenuYonetimi* menu() const { return engine::World::findComponent<MenuYonetimi>(true); }
    GezegenleriKaydir* satir() const { return engine::World::findComponent<GezegenleriKaydir>(true); }
    engine::Object* nesne(const std::string& ad) const { return engine::World::findIncludingInactive(ad); }
    HedefiTakipEt* takip() const { return nesne("Pofito")->get<HedefiTakipEt>(); }
    MenuGezegen* gezegen(const std::string& ad) const { return nesne(ad)->get<MenuGezegen>(); }
    float satirX() const { return satir()->object().localPosition.x; }

    static std::string dunya(float x, float y) {
        char b[64];
        std::snprintf(b, sizeof b, "world:%.4f,%.4f", x, y);
        return b;
    }
    // A point of open sky: no planet, no figure, no button; the probe above it finds nothing.
    static std::string bosluk(float x) { return dunya(x, -1.8f); }

    // Picks the figure up with a touch 0.8 below its centre (where the probe finds its centre).
    void pofitoyuTut() {
        engine::Vec3 p = nesne("Pofito")->position();
        ASSERT_OK(touchDown(dunya(p.x, p.y - 0.8f)));
        ASSERT_TRUE(takip()->nesneTutuldu);
    }
    // Moves the held figure's centre (the probe) straight onto a planet's centre.
    void gezegenUstuneGetir(const std::string& ad) {
        engine::Vec3 g = nesne(ad)->position();
        ASSERT_OK(touchMove(dunya(g.x, g.y - 0.8f)));
    }
};
