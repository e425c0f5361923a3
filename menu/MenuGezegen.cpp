/*
 * Grows a planet while it is matched and shrinks it back afterwards, at 4 scale units a second.
 * Eslesti and Eslesmedi set the flag and the label; Update does the resizing from the scale stored
 * in Started.
 */
#include "menu/MenuGezegen.h"

#include "engine/core/Time.h"
#include "engine/render/TextLabel.h"
#include "shell/OyunYonetimi.h"
#include "shell/Seslendirici.h"

void MenuGezegen::Started() {
    orjinalBuyukluk = object().localScale;
    if (gezegenAdiGostergesi) gezegenAdiGostergesi->text.clear();
    yonetim = OyunYonetimi::Bul();
}

void MenuGezegen::Update() {
    engine::Vec3& s = object().localScale;
    const float adim = 4.f * engine::time().delta();
    const engine::Vec3& o = orjinalBuyukluk;
    if (eslesti) {
        if ((s.x < o.x * buyumeorani && !buyudu) || s.y < o.y * buyumeorani)
            s += engine::Vec3{adim, adim, adim};
        else
            buyudu = true;
    } else {
        // The y test does not need buyudu, so a planet left half grown still shrinks. The last
        // step may end slightly below the original size.
        if ((buyudu && s.x > o.x) || s.y > o.y)
            s += engine::Vec3{-adim, -adim, -adim};
        else
            buyudu = false;
    }
}

void MenuGezegen::Eslesti() {
    eslesti = true;
    if (gezegenAdiGostergesi) {
        gezegenAdiGostergesi->text = GezegenAdi(gezegenAdi);
        // Speaks the label's text, so the label must be filled first.
        seslendirici::Soyle(gezegenAdiGostergesi->text, true);   // held over it: the child asks which it is
    }
}

void MenuGezegen::Eslesmedi() {
    eslesti = false;
    if (gezegenAdiGostergesi) gezegenAdiGostergesi->text.clear();
}

void MenuGezegen::Sifirla() {
    object().localScale = orjinalBuyukluk;
    if (gezegenAdiGostergesi) gezegenAdiGostergesi->text.clear();
    eslesti = false;
    buyudu = false;
}
