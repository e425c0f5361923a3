#pragma once
// The ship to be landed: falls under gravity, thrusts along its up direction while the engine
// button is held, turns while a side button is held, burns fuel, puts its legs out near the
// ground and judges its own touchdown.
#include <string>

#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class BoxCollider2D;
class ParticleSystem;
class Rigidbody2D;
namespace ui {
class Slider;
}
}  // namespace engine
class GezegeneIndirOyunu;
class SesYonetimi;

class IndirilecekUzayGemisi : public engine::Comp<IndirilecekUzayGemisi> {
public:
    float ivme = 1000.f;
    float aci = 15.f;
    float maxHiz = 2.f;
    float miktar = 0.1f;
    engine::ui::Slider* slider = nullptr;         // the fuel gauge; "sallan" shakes it
    engine::BoxCollider2D* cikisAlani = nullptr;  // the play area of the out-of-area rule
    engine::Object* ayak1 = nullptr;
    engine::Object* ayak2 = nullptr;
    engine::Object* ates = nullptr;               // the engine flame, flag "gorun"
    engine::ParticleSystem* sagDuman = nullptr;
    engine::ParticleSystem* solDuman = nullptr;
    engine::Object* patlama = nullptr;            // template
    engine::Object* patlamaNoktasi = nullptr;
    engine::AudioClip ayakAcilmaSes, dumanSes, carpmaSesi, yonSes;
    float ayakAcilmaSesSeviye = 1.f, dumanSesSeviye = 1.f, carpmaSesiSeviye = 1.f, yonSesSeviye = 1.f;
    engine::SoundSource* yonSesKaynak = nullptr;

    bool sagAyak = false, solAyak = false;
    float inmeHizi = 0.f;
    bool yukari = false, saga = false, sola = false;
    float dikeyHareket = 0.f;
    float objectWidth = 0.f, objectHeight = 0.f;
    engine::Vec3 orjinalKonum;
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    bool oyunbitti = false;
    bool ayakacildi = false;
    bool sallandi = false;
    bool indi = false;
    GezegeneIndirOyunu* oyunyonetim = nullptr;
    SesYonetimi* sesYonetim = nullptr;
    engine::Rigidbody2D* rb = nullptr;

    // --- the three held buttons ---
    void GazDugmesineBasildi();
    void GazDugmesiBirakildi();
    void SagDugmesineBasildi();
    void SagDugmesiBirakildi();
    void SolDugmesineBasildi();
    void SolDugmesiBirakildi();

    // --- used by the manager ---
    void Dur();
    void AnimasyonSifirla();
    void Sifirla();
    void Basla();

    // --- the ship's own steps, each frame ---
    void GemiHareket();
    void AyakKontrol();
    void GemiSinirDisiKontrol();
    void GemiParkKontrol();
    void BenzinKontrol();
    void Kazandi();
    engine::Sequence Kaybetti(float sure);
    void BenzinBitti();
    void DengeKaybi(engine::Vec2 poz);

    float yakit() const;   // the gauge, 0..1

    void Created() override;
    void Started() override;
    void Update() override;
    void FixedUpdate() override;
    void remap(const engine::ObjectMap& m) override;

private:
    void Kaybet(const std::string& mesaj, float sure, bool patlasin, engine::Vec3 yer);
    engine::SequenceHandle kayip_;   // a loss waiting for its panel
    void Patlat(engine::Vec3 yer);
};
