#pragma once
// Rock collecting: the child drives the rover, lifts coloured rocks into its cargo bay with the
// arm and wins with exactly 3, 2, 3 and 2 of the four colours aboard; one rock too many of a
// colour breaks the rover apart and the try is lost.
#include <array>
#include <cstdint>

#include "engine/audio/SoundSource.h"
#include "frame/MiniOyun.h"

namespace engine::ui {
class Text;
}
class MarsAracKontrol;
class TasFabrikasi;

class TasToplamaOyunuKontrol : public engine::Comp<TasToplamaOyunuKontrol, MiniOyun> {
public:
    engine::AudioClip parcaYerlesmeSes;
    float parcaYerlesmeSesSeviye = 1.f;
    engine::AudioClip basarisizSes;
    float basarisizSesSeviye = 1.f;
    engine::Object* arac = nullptr;
    engine::Object* r1Gosterge = nullptr;
    engine::Object* r2Gosterge = nullptr;
    engine::Object* r3Gosterge = nullptr;
    engine::Object* r4Gosterge = nullptr;
    engine::ui::Text* r1Yazi = nullptr;
    engine::ui::Text* r2Yazi = nullptr;
    engine::ui::Text* r3Yazi = nullptr;
    engine::ui::Text* r4Yazi = nullptr;
    static constexpr int32_t r1maks = 3, r2maks = 2, r3maks = 3, r4maks = 2;
    engine::Object* bagajAlani = nullptr;
    TasFabrikasi* tasFabrikasi = nullptr;
    int32_t r1 = 0, r2 = 0, r3 = 0, r4 = 0;
    bool bitti = false;

    TasToplamaOyunuKontrol();

    void TasEkleCikar(int32_t id, bool durum);
    void TasSes();
    void Kaybettin();
    void TekararDeneDugmesineBasildi() override;
    void SifirlamaIslemleri() override;

    void Update() override;
    void remap(const engine::ObjectMap& m) override;

    MarsAracKontrol* rover() const;
    // The counter's small picture a rock of that colour flies into (the last one counted).
    engine::Object* SayacResmi(int32_t renkId) const;

protected:
    void OyunaOzelBasla() override;

private:
    engine::Sequence AnimasyonIptal(engine::Object* gosterge);
    engine::Sequence GecikmeliKaybettin();
    void YaziyiGuncelle(engine::ui::Text* yazi, int32_t sayi, int32_t maks);
    void YildiziAracaTasi();
};
