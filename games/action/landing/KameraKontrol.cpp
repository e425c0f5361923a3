/*
 * Holds a moving object, the camera, on a target inside a box. The start turns the box collider
 * into four world edges and derives two margins from the view; each physics step clamps the wanted
 * centre between edges and margins, then eases the object toward it. Edges and margins are taken
 * once, so a box or screen that changes later has no effect.
 */
#include "games/action/landing/KameraKontrol.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"

using namespace engine;

KutuKenarlari KenarlariBul(const BoxCollider2D& kutu) {
    const Object& o = kutu.object();
    Vec3 p = o.position();
    Vec3 k = o.lossyScale();
    float cx = p.x + kutu.offset.x * k.x, cy = p.y + kutu.offset.y * k.y;
    float yw = kutu.size.x * k.x / 2, yh = kutu.size.y * k.y / 2;
    return {cx - yw, cx + yw, cy - yh, cy + yh};
}

void KameraKontrol::Started() {
    if (mapBounds) {
        KutuKenarlari k = KenarlariBul(*mapBounds);
        xMin = k.xMin;
        xMax = k.xMax;
        yMin = k.yMin;
        yMax = k.yMax;
    }
    if (auto* cam = object().get<Camera>()) camOrthsize = cam->halfHeightFor(cam->screenSize());
    cameraRatio = (camOrthsize + xMax) * 0.5f;
}

void KameraKontrol::FixedUpdate() {
    if (!takipHedefi) return;
    Vec3 h = takipHedefi->position();
    // Clamped the plain way: where the bounds are narrower than the view, the low edge wins.
    auto sinirla = [](float v, float alt, float ust) { return v < alt ? alt : (v > ust ? ust : v); };
    // The offset is subtracted, so a positive y sets the camera below the target. With edges -10
    // and 10 and a half height of 5, camY stays within -5 to 5.
    camY = sinirla(h.y - offset.y, yMin + camOrthsize, yMax - camOrthsize);
    camX = sinirla(h.x - offset.x, xMin + cameraRatio, xMax - cameraRatio);
    Vec3 p = object().position();
    // The share of the remaining gap closed per physics step: at 0.5 a gap of 4 becomes 2, then 1.
    // Above 1 the camera would overshoot, hence the clamp.
    float s = std::clamp(smoothSpeed, 0.f, 1.f);
    smoothPos = {p.x + (camX - p.x) * s, p.y + (camY - p.y) * s, p.z};
    object().setPosition(smoothPos);
}

void KameraKontrol::remap(const ObjectMap& m) {
    takipHedefi = m(takipHedefi);
    mapBounds = m(mapBounds);
}
