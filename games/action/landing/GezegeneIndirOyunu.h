#pragma once
// Planet landing: the child brings a small ship down onto the pad with the main engine and two
// side thrusters, held on three buttons (a finger each). A slow touchdown on both legs over
// the pad wins; too fast, beside the pad, on the hull, out of the area or out of fuel loses
// the round, with its reason on the try-again panel.
#include "frame/MiniOyun.h"

namespace engine::ui {
class Text;
}
class IndirilecekUzayGemisi;

class GezegeneIndirOyunu : public engine::Comp<GezegeneIndirOyunu, MiniOyun> {
public:
    IndirilecekUzayGemisi* uzayGemisi = nullptr;
    engine::ui::Text* bilgiYazi = nullptr;   // the reason of the last loss

    GezegeneIndirOyunu();

    void Kaybettin();
    void TekararDeneDugmesineBasildi() override;

    void SifirlamaIslemleri() override;
    void remap(const engine::ObjectMap& m) override;

protected:
    void OyunaOzelBasla() override;
    bool GeriTusuDurumu(const std::string& durum) override;
};
