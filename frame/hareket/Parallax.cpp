/*
 * Places the layer from the camera's x on each fixed step, then moves its base once the camera is
 * more than a width away.
 */
#include "frame/hareket/Parallax.h"

#include "engine/render/SpriteRenderer.h"

void Parallax::Started() {
    baslangicpos = object().position().x;
    if (auto* s = object().get<engine::SpriteRenderer>()) uzunluk = s->drawnSize().x * object().lossyScale().x;
}

void Parallax::FixedUpdate() {
    if (!kamera) return;
    const float c = kamera->position().x;
    engine::Vec3 p = object().position();
    object().setPosition({baslangicpos + c * parallaxefekt, p.y, p.z});
    // t - baslangicpos is the camera's distance from the layer: with base 0, width 10 and effect
    // 0.5, a camera at 21 gives 10.5 and the base becomes 10.
    const float t = c * (1.f - parallaxefekt);
    if (t > baslangicpos + uzunluk)
        baslangicpos += uzunluk;
    else if (t < baslangicpos - uzunluk)
        baslangicpos -= uzunluk;
}
