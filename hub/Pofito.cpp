/*
 * Turns the drag operations into a change of size. Tutuldu, Birakildi and HedefeGit set flags, and
 * Update reads them each frame to shrink, grow or dive. A finished dive stops Update until Sifirla
 * restores size, place and flags.
 */
#include "hub/Pofito.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "shell/Sabitler.h"

void Pofito::Started() {
    if (pofito) anim = pofito->get<engine::Animator>();
    orjinalBuyukluk = object().localScale;
    orjinalPozisyon = object().localPosition;
    if (!aciklamaYazi) {
        // Another menu may still be loaded beside ours (a change from the menu to the menu):
        // its label is not ours.
        for (engine::Object* o : engine::World::findAll("aciklamaYazi", true))
            if (o->scene() == object().scene() || !aciklamaYazi) aciklamaYazi = o;
    }
}

void Pofito::remap(const engine::ObjectMap& m) {
    pofito = m(pofito);
    anim = m(anim);
    kuyruk = m(kuyruk);
    gezegen = m(gezegen);
    aciklamaYazi = m(aciklamaYazi);
}

void Pofito::Tutuldu() {
    if (anim) anim->setBool("surukleniyor", true);
    tutuldu = true;
    // As long as this preference is not stored, the label hides during a drag and returns on
    // release.
    if (!engine::prefs().has(tercih::GirisElYardim) && aciklamaYazi) aciklamaYazi->hide();
}

void Pofito::Birakildi() {
    if (anim) anim->setBool("surukleniyor", false);
    tutuldu = false;
    if (!engine::prefs().has(tercih::GirisElYardim) && aciklamaYazi) aciklamaYazi->show();
}

void Pofito::HedefeGit(engine::Object* _hedef) {
    gezegen = _hedef;
    if (_hedef) gidilengezegen = GezegenAdiBul ? GezegenAdiBul(_hedef) : _hedef->name;
    nesnegezegenegidiyor = true;
    if (kuyruk) kuyruk->hide();
    if (anim) anim->setBool("surukleniyor", false);
    // Called last, so the menu's function finds the dive already under way.
    if (GezegenAc) GezegenAc(gezegen);
}

void Pofito::Sifirla() {
    object().localScale = orjinalBuyukluk;
    object().localPosition = orjinalPozisyon;
    if (TakipSifirla) TakipSifirla();
    if (anim) anim->setBool("surukleniyor", false);
    nesnegezegenegidiyor = false;
    gezegende = false;
    tutuldu = false;
    buyudu = false;
    if (kuyruk) kuyruk->show();
}

void Pofito::Olcekle(float fark) {
    auto& s = object().localScale;
    s.x += fark;
    s.y += fark;
    s.z += fark;
}

// Steps never overshoot: a figure that shrank past its size would flip (negative scale) or
// creep bigger with every pick-up.
void Pofito::Update() {
    if (gezegende) return;
    const float t = engine::time().delta();
    const auto& s = object().localScale;
    if (nesnegezegenegidiyor) {
        if (s.x > 0 || s.y > 0) {
            // From full size 1 the dive takes 1.25 seconds. The cap makes the last step land on
            // zero: at 0.01 left, a step of 0.013 becomes 0.01. The next frame then sets
            // `gezegende`.
            Olcekle(-std::min(0.8f * t, std::max(s.x, s.y)));
        } else {
            gezegende = true;
        }
        return;
    }
    // `buyumeorani` is a divisor: 2 means half size while held, and it must not be zero.
    const float hedefX = orjinalBuyukluk.x / buyumeorani;
    const float hedefY = orjinalBuyukluk.y / buyumeorani;
    if (tutuldu) {
        // At 4 a second, shrinking from 1 to 0.5 takes 0.125 seconds. With equal axes the y test
        // alone decides; `buyudu` only gates the x test, and it flips once the wanted size is
        // reached.
        if ((buyudu && s.x > hedefX) || s.y > hedefY)
            Olcekle(-std::min(4.f * t, std::max(s.x - hedefX, s.y - hedefY)));
        else
            buyudu = false;
    } else {
        if ((s.x < orjinalBuyukluk.x && !buyudu) || s.y < orjinalBuyukluk.y)
            Olcekle(std::min(4.f * t, std::max(orjinalBuyukluk.x - s.x, orjinalBuyukluk.y - s.y)));
        else
            buyudu = true;
    }
}
