#pragma once
// The sound manager: owns every shared sound source (main and game music, buttons, effects,
// two cheering channels, the narrator's voice) and the two sound settings. One instance lives
// for the whole run; a copy brought by a reload of the entry scene removes itself.
#include <string>
#include <vector>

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

    // The voice of the texts a child meets (panels, buttons, messages, names) speaks on the
    // narrator's channel, like the narrations: one clip at a time, and the music steps down
    // under it by `muzikKismaCarpani` (0.35, about 9 dB) within `muzikKismaSuresi` seconds and
    // comes back as long after the voice ends. Speech a scene plays on its own channel (a learn
    // sentence, a figure's name: any clip of the voice folder) ducks it the same way. Counted on
    // the unscaled clock: a paused game's panel speaks too.
    float muzikKismaCarpani = 0.35f;
    float muzikKismaSuresi = 0.15f;

    static inline engine::Object* ornek = nullptr;   // the surviving instance's object
    static SesYonetimi* Bul();                        // the surviving instance, or null

    void EfektSesCal(const Clip& ses, float sesdegeri);
    void DugmeSesCal(const Clip& ses, float sesdegeri);
    void Cosku1SesCal(const Clip& ses, float sesdegeri);
    void Cosku2SesCal(const Clip& ses, float sesdegeri);
    void AzalanEfektSesCal(const Clip& ses, float sesdegeri, float sure);
    // Stops what the voice says and plays `ses` (a new clip replaces the one playing).
    void AnlaticiSesCal(const Clip& ses, float sesdegeri);
    // The clips one after another on the voice channel, replacing whatever it says now; the
    // volume as the narration's (the effects switch does not silence it, as it does not the
    // narration).
    void Seslendir(std::vector<Clip> klipler, float sesdegeri = 1.f);
    void Sus();                           // the voice stops, and what was still to come
    bool KonusuyorMu() const;             // the voice is speaking or has clips waiting
    float MuzikKismasi() const { return kisma_; }   // 1 = music at its own level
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
    void Update() override;
    void Removed() override;
    void remap(const engine::ObjectMap& m) override;

private:
    // The music channels' own levels (what fades and the slider set); each is played at its
    // level times the ducking factor.
    float& muzikSeviyesi(Kaynak* kanal);
    bool muzikKanali(const Kaynak* kanal) const { return kanal && (kanal == anaMuzikSesKaynak || kanal == oyunMuzikSesKaynak); }
    float kendiSeviyesi(Kaynak* kanal);
    void seviyeYaz(Kaynak* kanal, float v);
    float anaSeviye_ = 1.f, oyunSeviye_ = 1.f, kisma_ = 1.f;
    std::vector<Clip> sira_;   // the voice's clips still to come
    float siraSeviye_ = 1.f;

public:
    // The music slider: the main music's own level (ducked while the voice speaks).
    void AnaMuzikSeviyesiYaz(float v) { seviyeYaz(anaMuzikSesKaynak, v); }

private:
    void EfektKanalindaCal(Kaynak* kanal, const Clip& ses, float sesdegeri);
    engine::Sequence FadeIn(Kaynak* kanal, float sure, float seviye);
    engine::Sequence FadeOut(Kaynak* kanal, float sure, bool durdur);
};
