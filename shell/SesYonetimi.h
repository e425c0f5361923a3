#pragma once
// The sound manager: owns every shared sound source (main and game music, buttons, effects,
// two cheering channels, the narrator's voice) and the two sound settings. One instance lives
// for the whole run; a copy brought by a reload of the entry scene removes itself.
#include <string>

#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"

class SesYonetimi : public engine::Comp<SesYonetimi> {
public:
    using Clip = engine::AudioClip;
    using Kaynak = engine::SoundSource;

    Clip anaMuzik;
    Kaynak* anaMuzikSesKaynak = nullptr;
    float anaMuzikSesSeviyesi = 1.f;
    Kaynak* oyunMuzikSesKaynak = nullptr;
    Kaynak* dugmeSesKaynak = nullptr;
    Kaynak* efektlerSesKaynak = nullptr;
    Kaynak* cosku1SesKaynak = nullptr;
    Kaynak* cosku2SesKaynak = nullptr;
    Kaynak* pofitoAnlaticiSesKaynak = nullptr;
    float katsayi = 0.5f;
    bool sesEfektleriAcik = true;
    Clip gezenSarkisiAcilSes;
    float gezegenSarkisiAcilSesSeviyesi = 1.f;
    Clip gezenSarkisiKapanSes;
    float gezegenSarkisiKapanSesSeviyesi = 1.f;
    Clip pofitoGezegeneGirdi;
    float pofitoGezegeneGirdiSesSeviyesi = 1.f;
    Kaynak* aktifkaynak = nullptr;
    float aktifdeger = 0.f;

    static inline engine::Object* ornek = nullptr;   // the surviving instance's object
    static SesYonetimi* Bul();                        // the surviving instance, or null

    void EfektSesCal(const Clip& ses, float sesdegeri);
    void DugmeSesCal(const Clip& ses, float sesdegeri);
    void Cosku1SesCal(const Clip& ses, float sesdegeri);
    void Cosku2SesCal(const Clip& ses, float sesdegeri);
    void AzalanEfektSesCal(const Clip& ses, float sesdegeri, float sure);
    void AnlaticiSesCal(const Clip& ses, float sesdegeri);
    void BasariBasarisizSesCal(const Clip& ses, float sesdegeri);
    void OzelKaynaktaSesCal(Kaynak* kaynak, const Clip& ses, float sesdegeri, bool loop);
    void MotorSesCal(Kaynak* kaynak, const Clip& ses, float sesdegeri);
    void MotorSesi(const std::string& durum);

    // Timed: the caller starts them, e.g. start(ses->AnaMuzigiKis(0.1f)); a fade ends early
    // when the component that started it goes away.
    engine::Sequence AnaMuzigiAc(float sure);
    engine::Sequence AnaMuzigiKis(float sure);
    engine::Sequence OyunMuzigiAc(float sure, Clip ses, float seviye);
    engine::Sequence OyunMuzigiKis(float sure);
    engine::Sequence SesKaynakAzalt(Kaynak* kaynak, float sure);
    void AnaMuzigeGeriDon();   // both fades, on the sound manager itself

    void Olustur();
    void Created() override;
    void Removed() override;
    void remap(const engine::ObjectMap& m) override;

private:
    void EfektKanalindaCal(Kaynak* kanal, const Clip& ses, float sesdegeri);
    engine::Sequence FadeIn(Kaynak* kanal, float sure, float seviye);
    engine::Sequence FadeOut(Kaynak* kanal, float sure, bool durdur);
};
