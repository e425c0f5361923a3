#pragma once
// The landing camera: follows the ship smoothly, never showing beyond the map's bounds.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class BoxCollider2D;
class Camera;
}  // namespace engine

class KameraKontrol : public engine::Comp<KameraKontrol> {
public:
    engine::Object* takipHedefi = nullptr;
    engine::BoxCollider2D* mapBounds = nullptr;
    float smoothSpeed = 0.5f;
    engine::Vec2 offset{0, 3};
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    float camOrthsize = 0;
    float cameraRatio = 0;
    float camX = 0, camY = 0;
    engine::Vec3 smoothPos;

    void Started() override;
    void FixedUpdate() override;
    void remap(const engine::ObjectMap& m) override;
};

// The edges of a box collider in world units (its object's position and scale, no rotation).
struct KutuKenarlari {
    float xMin, xMax, yMin, yMax;
};
KutuKenarlari KenarlariBul(const engine::BoxCollider2D& kutu);
