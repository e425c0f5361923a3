#pragma once
// The player's spaceship of fire-dodge and meteor-dodge: up/down where the fire-dodge manager
// stands in the scene (vertical mode), left/right where the meteor-dodge manager does
// (horizontal mode). Steered by held buttons or by touching a half of the screen.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class Rigidbody2D;
}  // namespace engine
class MiniOyun;

class UzayGemisi : public engine::Comp<UzayGemisi> {
public:
    engine::Rigidbody2D* rb = nullptr;
    bool yukari = false, asagi = false, saga = false, sola = false;
    float dikeyHareket = 0.f, yatayHareket = 0.f;
    float ivme = 1000.f;
    float maxHiz = 6.f;
    float aci = 20.f;
    engine::Camera* MainCamera = nullptr;
    engine::Vec2 screenBounds;
    float orjinalDonus = 0.f;
    engine::Vec3 orjinalKonum;
    MiniOyun* oyunyonetim = nullptr;    // the fire-dodge manager, where it exists
    MiniOyun* oyunyonetim1 = nullptr;   // the meteor-dodge manager, where it exists
    engine::Vec3 farepoz;
    std::vector<engine::Object*> dugmeler;
    bool dugmekontrol = true;
    // How far inside the screen's edge the ship's centre is held (its half size and a little).
    // The highest the centre of a ship that flies up and down goes (below the top row of
    // buttons); the side limit above holds as well.
    float ustSinir = 1e6f;
    float kenarPayi = 1.3f;   // keeps the ship clear of the bar and buttons at the top

    void YukariDugmesineBasildi() { yukari = true; }
    void YukariDugmesiBirakildi() { yukari = false; }
    void AsagiDugmesineBasildi() { asagi = true; }
    void AsagiDugmesiBirakildi() { asagi = false; }
    void SagDugmesineBasildi() { saga = true; }
    void SagDugmesiBirakildi() { saga = false; }
    void SolDugmesineBasildi() { sola = true; }
    void SolDugmesiBirakildi() { sola = false; }
    void KontrolDegistir();
    void Sifirla();

    void Created() override;
    void Started() override;
    void Update() override;
    void FixedUpdate() override;
    void remap(const engine::ObjectMap& m) override;

private:
    bool dikey() const { return oyunyonetim1 == nullptr; }
    bool bitti() const;
    void Yonlen(bool arti, bool eksi);
    bool kurulu_ = false;
};
