#pragma once
// The rover: a body on wheel joints, the first three wheels driven with a gentle speed ramp,
// and an arm of three hinged segments whose end segment is pushed out while its button is held.
// A rock reaching the hook sticks, is swung over into the cargo bay and let go; then the arm
// comes back and a new rock is spawned. On a loss the wheels come loose with a burst at each.
#include <cstdint>
#include <vector>

#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody2D.h"  // Joints2D.h needs it whole
#include "engine/physics/Joints2D.h"

namespace engine {
class Animator;
}
class SesYonetimi;
class TasFabrikasi;

class MarsAracKontrol : public engine::Comp<MarsAracKontrol> {
public:
    engine::Object* agirlikMerkezi = nullptr;   // its world x, y are taken as the body-local centre
    float maxHiz = 300.f;                       // degrees per second of the wheel motors
    float ivme = 20.f;                          // speed units per second, up and down
    float motorTork = 1000.f;                   // the arm motors' torque
    int32_t motorhiz = 70;                      // the arm motors' speed, degrees per second
    std::vector<engine::Object*> tekerler;      // the first three are driven
    engine::Object* kol1 = nullptr;
    engine::Object* kol2 = nullptr;
    engine::Object* kol3 = nullptr;             // the end segment; its x scale is how far it is out
    engine::Object* cengelAcik = nullptr;
    engine::Object* cengelKapali = nullptr;
    engine::Object* tasDokunmaNoktasi = nullptr;
    engine::Object* tasTasimaNoktasi = nullptr;
    engine::Object* patlama = nullptr;          // template: the burst at each wheel on a loss
    TasFabrikasi* tf = nullptr;
    engine::Animator* animasyon = nullptr;      // switched off when the scene starts
    engine::AudioClip carpmaSesi;
    float carpmaSesSeviye = 1.f;
    engine::AudioClip motorSes;
    float motorSesSeviye = 1.f;
    engine::AudioClip yonSes;
    float yonSesSeviye = 1.f;
    engine::AudioClip kolSes;
    float kolSesSeviye = 1.f;
    engine::SoundSource* motorSesKaynak = nullptr;
    engine::SoundSource* kolSesKaynak = nullptr;
    bool sag = false, sol = false, kol = false;
    float hiz = 0.f;
    engine::Object* yapisanTas = nullptr;

    engine::HingeJoint2D* kol1joint = nullptr;
    engine::JointMotor2D kol1motor;
    engine::JointAngleLimits2D kol1limit;
    engine::HingeJoint2D* kol2joint = nullptr;
    engine::JointMotor2D kol2motor;
    engine::JointAngleLimits2D kol2limit;
    engine::HingeJoint2D* kol3joint = nullptr;
    engine::JointMotor2D kol3motor;
    engine::JointAngleLimits2D kol3limit;
    bool kol1hareket = false, kol1gerihareket = false;
    bool kol2hareket = false, kol2gerihareket = false;
    bool kol3hareket = false, kol3gerihareket = false;
    engine::Vec3 kol1baslangicacisi, kol2baslangicacisi, kol3baslangicacisi;

    SesYonetimi* sesYonetim = nullptr;

    void SagBasildi();
    void SagBirakildi();
    void SolBasildi();
    void SolBirakildi();
    void KolDugmesiBasildi();
    void KolDugmesiBirakildi();
    void CengelAcilsin();
    void CengelKapansin();
    void TasYapisti(engine::Object* tas);
    void AracParcalansin(bool durum);

    engine::Sequence TasiBagajaAt();
    void TasBirakildi();
    engine::Sequence Kapat();
    engine::Sequence KollarGeriGelsin();

    void Started() override;
    void Update() override;
    void remap(const engine::ObjectMap& m) override;

private:
    void BaslangicSesi();
    void Toparlan();
    // Sets a segment's limits and motor and switches the motor on.
    void Sur(engine::HingeJoint2D* j, engine::JointMotor2D& motor, engine::JointAngleLimits2D& limit,
             float alt, float ust, float hizi);
};
