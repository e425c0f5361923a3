#pragma once
// A child at the rock game, through the real buttons: drives with one hand, works the arm with
// the other, takes every rock of a colour still wanted and drives past the others. It stops
// under each rock it takes and drives on towards the next while the arm lifts, never faster
// than it could stop for a rock it sees; it looks only at what is on the screen.
#include <cmath>

#include "engine/render/Camera.h"
#include "tests/games/rover/TasToplamaFixture.h"

class TasToplayanCocuk {
public:
    TasToplayanCocuk(TasToplamaTest& t, TasToplamaOyunuKontrol& m, MarsAracKontrol& a) : t_(t), m_(m), a_(a) {}

    // One look at the screen and what the hands do about it. While the arm carries a rock the
    // hands drive on towards the next one.
    void Bak() {
        ToplanacakTas* hedef = Sec();
        const bool kolMesgul = a_.yapisanTas || !a_.tasTasimaNoktasi->activeSelf();
        if (kolMesgul) Kol(false);
        if (!hedef) {   // nothing worth taking in sight: drive on, not so fast that it could
            Kol(false);   // not stop for the next rock it sees
            Sur(a_.hiz < gezmeHizi ? +1 : 0);
            return;
        }
        float x = Gore(hedef);
        const float pencereOrta = -3.4f, pencere = 0.4f;
        float kalan = x - pencereOrta;   // > 0: the rock is further right than the hook
        float hiz = a_.hiz * 3.14159f / 180.f * 0.55f;   // how fast the rover seems to go
        float durma = hiz * hiz / (2 * a_.ivme * 3.14159f / 180.f * 0.55f);   // how far it rolls on
        if (!kolMesgul && std::fabs(kalan) < pencere && IstenmeyenYakinda(x)) {   // not this one: drive on
            Kol(false);
            Sur(+1);
            return;
        }
        if (!kolMesgul && std::fabs(kalan) < pencere && std::fabs(hiz) < 0.25f) {
            Sur(0);
            Kol(true);   // arm out until the rock sticks (or it is all the way out)
            if (a_.kol3->localScale.x >= 1.f) Kol(false);
            return;
        }
        if (!kolMesgul) Kol(false);
        if (kalan > pencere) Sur(hiz > 0 && durma >= kalan ? 0 : +1);
        else if (kalan < -pencere) Sur(hiz < 0 && durma >= -kalan ? 0 : -1);
        else Sur(0);   // in the window but still rolling (or the arm still busy): let it stop
    }

    int alinan = 0;
    static constexpr float gezmeHizi = 150;   // degrees a second: 1.4 units a second, stops within 5.4

private:
    float Gore(ToplanacakTas* tas) const { return a_.object().toLocal(tas->object().position().xy()).x; }

    // On the screen, where the child sees it.
    static bool Gorunuyor(ToplanacakTas* tas) {
        engine::Camera* cam = engine::Camera::main();
        if (!cam) return false;
        engine::Bounds b = cam->visibleRect();
        engine::Vec2 p = tas->object().position().xy();
        return p.x > b.min.x && p.x < b.max.x && p.y > b.min.y && p.y < b.max.y;
    }

    bool Isteniyor(int renk) const {
        int sayi[] = {m_.r1, m_.r2, m_.r3, m_.r4};
        int maks[] = {m_.r1maks, m_.r2maks, m_.r3maks, m_.r4maks};
        return renk >= 1 && renk <= 4 && sayi[renk - 1] < maks[renk - 1];
    }

    // A rock it does not want lies right beside the one it wants (their shapes nearly touch): the
    // hook could take it instead.
    bool IstenmeyenYakinda(float x) const {
        for (ToplanacakTas* tas : engine::World::findComponents<ToplanacakTas>())
            if (!tas->bagajda && !tas->tutuldu && !Isteniyor(tas->renkId) && std::fabs(Gore(tas) - x) < 1.2f) return true;
        return false;
    }

    ToplanacakTas* Sec() const {
        ToplanacakTas* en = nullptr;
        float enIyi = 1e9f;
        for (ToplanacakTas* tas : engine::World::findComponents<ToplanacakTas>()) {
            if (tas->bagajda || tas->tutuldu || !Isteniyor(tas->renkId)) continue;
            float x = Gore(tas);
            if (IstenmeyenYakinda(x)) continue;
            if (!Gorunuyor(tas)) continue;
            float uzak = std::fabs(x + 3.4f) + (x < -3.4f ? 2.f : 0.f);   // rather ahead than behind
            if (uzak < enIyi) { enIyi = uzak; en = tas; }
        }
        return en;
    }

    void Sur(int yon) {
        if (yon == yon_) return;
        if (yon_ != 0) engine::input().pointerUp(0), t_.frames(1);
        if (yon != 0) {
            auto p = t_.resolve(yon > 0 ? "SagBasildi" : "SolBasildi");
            if (p) engine::input().pointerDown(*p, 0);
            t_.frames(1);
        }
        yon_ = yon;
    }
    void Kol(bool tut) {
        if (tut == kol_) return;
        if (tut) {
            auto p = t_.resolve("KolDugmesiBasildi");
            if (p) engine::input().pointerDown(*p, 1);
        } else {
            engine::input().pointerUp(1);
        }
        t_.frames(1);
        kol_ = tut;
    }

    TasToplamaTest& t_;
    TasToplamaOyunuKontrol& m_;
    MarsAracKontrol& a_;
    int yon_ = 0;
    bool kol_ = false;
};
