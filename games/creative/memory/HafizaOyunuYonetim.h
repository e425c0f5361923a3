#pragma once
// Memory cards: boards of 4, 8 and 16 face-down cards; the child turns two at a time and looks
// for pairs. One pair always shows the entered planet, the others come from a shared pool.
// All three boards finished in one visit end the game.
#include <cstdint>
#include <vector>

#include "engine/audio/SoundSource.h"
#include "engine/render/Graphic.h"
#include "frame/MiniOyun.h"
#include "shell/Sabitler.h"

class HafizaKarti;

class HafizaOyunuYonetim : public engine::Comp<HafizaOyunuYonetim, MiniOyun> {
public:
    struct GezegenParcaSinif {
        gezegenisimleri gezegenAdi = gezegenisimleri::AY;
        engine::Sprite parca;
    };

    engine::Object* gurup4 = nullptr;
    engine::Object* gurup8 = nullptr;
    engine::Object* gurup16 = nullptr;
    std::vector<engine::Object*> grup4kartlar, grup8kartlar, grup16kartlar;
    std::vector<GezegenParcaSinif> gezenParcalar;
    std::vector<engine::Sprite> parcalar;            // the shared pool; at least 8
    engine::Object* dortluDugme = nullptr;           // each has a child image marking the board in play
    engine::Object* sekizliDugme = nullptr;
    engine::Object* onaltiliDugme = nullptr;
    std::vector<int32_t> rastgeleGrafikListesi;
    std::vector<int32_t> rastgeleDagilimListesi;
    int32_t j = 0;
    int32_t ilkkartno = -1, ikincikartno = -1;
    engine::Object* ilkkart = nullptr;
    engine::Object* ikincikart = nullptr;
    bool tiklanabilir = true;
    int32_t sayac = 0;
    int32_t tur = 0;
    int32_t kartdonmehizi = 500;                     // degrees a second
    bool dortluTamamlandi = false, sekizliTamamlandi = false, onaltiliTamamlandi = false;
    std::vector<engine::AudioClip> kartTiklamaSesleri;
    float kartTiklamaSesSeviye = 1.f;
    int32_t tiklasesno = 0;
    engine::AudioClip kartEslesmeSesi;
    float kartEslesmeSesSeviye = 1.f;
    engine::Object* buyukEfekt = nullptr;            // template of the board-finished burst

    HafizaOyunuYonetim();

    // --- bound to the controls ---
    void DortluOyunTiklandi() { OyunOlustur(4); }
    void SekizliOyunTiklandi() { OyunOlustur(8); }
    void OnaltiliOyunTiklandi() { OyunOlustur(16); }
    void KartSecildi(engine::Object* kart);

    // --- internal ---
    void OyunOlustur(int32_t adet);
    std::vector<int32_t> RastgeleBenzersizSayilar(int32_t adet1, int32_t adet2);
    engine::Sequence KartAc(engine::Object* kart);
    engine::Sequence KartlariKapat();
    engine::Sequence BolumBitti();

    std::string AnlatimAnahtari() const override;
    void SifirlamaIslemleri() override;
    void remap(const engine::ObjectMap& m) override;

    const std::vector<engine::Object*>& Kartlar(int32_t adet) const;

protected:
    void CikisSoruldu() override { tiklanabilir = false; }
    // A try whose second card is still open keeps the board shut until it has been judged.
    void CikisReddedildi() override { tiklanabilir = ikincikart == nullptr; }

private:
    // The turning sequences of the board in play: a new deal stops them, so a card of the
    // last board never turns on (or clears the try) on the new one.
    std::vector<engine::SequenceHandle> kartSiralari_;
    int dagitimSayisi_ = 0;
};
