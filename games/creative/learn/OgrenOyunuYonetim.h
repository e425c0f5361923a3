#pragma once
// The learn game: the entered planet, its name and four buttons. A lit button reads its fact
// aloud while the fact is typed in capitals; when both the typing and the voice have ended the
// next button lights. The fourth fact ends the game with the star of the learn category.
#include <array>
#include <string>

#include "engine/audio/SoundSource.h"
#include "frame/MiniOyun.h"

class OgrenDugme;

class OgrenOyunuYonetim : public engine::Comp<OgrenOyunuYonetim, MiniOyun> {
public:
    std::string anlatimBilgi;
    engine::ui::Text* gezegenAdiYazi = nullptr;
    engine::Object* icGezegenler = nullptr;
    engine::Object* gezegen = nullptr;
    engine::Object* d1 = nullptr;
    engine::Object* d2 = nullptr;
    engine::Object* d3 = nullptr;
    engine::Object* d4 = nullptr;
    engine::ui::Text* yazi = nullptr;
    engine::SoundSource* ogrenSesKaynak = nullptr;
    float gecikme = 0.06f;
    std::string currentText;
    engine::SequenceHandle yazianimasyon;

    void DugmeTiklandi(engine::Object* dugme);
    engine::Sequence ShowText(int id);

    void Started() override;
    void SifirlamaIslemleri() override;
    void remap(const engine::ObjectMap& m) override;

protected:
    void OyunaOzelBasla() override;
    // While the voice speaks (a panel's question, a message) or the game is frozen, the sentence
    // holds, and goes on after: two voices are never heard at once.
    void OyunaOzelIlerleme() override;
    void OyunaOzelDonma() override { CumleyiTut(true); }

private:
    OgrenDugme* dugme(int id) const;
    void Yak(int id);   // light button id and show its glow
    void CumleyiTut(bool tut);
};
