#pragma once
// Flappy spaceship: the ship hangs at the left and rises a little with each tap while a course
// of pillar pairs slides in from the right. A pillar or the ground loses the round (try again);
// flying past the last pair wins it. The course stands still while the game is frozen, and
// after the pause panel it waits for a tap before it moves again.
#include <vector>

#include "frame/MiniOyun.h"

namespace engine {
namespace ui {
class Slider;
}
}  // namespace engine
class EkranaDokunmaKontrol;
class Engel;

class FlappySpaceshipOyunu : public engine::Comp<FlappySpaceshipOyunu, MiniOyun> {
public:
    engine::Object* oyuncu = nullptr;       // the ship
    engine::Object* engelSablonu = nullptr; // template carrying Engel
    int engelsayisi = 15;
    engine::Object* engeller = nullptr;     // container of the current course
    engine::Object* engel = nullptr;        // the last obstacle of the course
    float xpoz = 0.f;
    float mesafe = 0.f;
    // Where the row of buttons along the top begins, in world y: the top pillars are drawn up to
    // it and no further, under the strip `ustSerit` that the buttons sit on.
    float tavanY = 1e6f;
    engine::Object* ustSerit = nullptr;
    engine::Object* gokTavani = nullptr;   // the edge the ship bumps against; never above `tavanY`
    float alinanyol = 0.f;
    engine::ui::Slider* slider = nullptr;
    bool basladi = false;
    bool pausesonrasi = false;

    FlappySpaceshipOyunu();

    void YolOlustur();
    // Reads where the top row of buttons begins (`tavanY`) and fits the strip to it.
    void TavaniOlc();
    void Baslasin();
    void PauseSonrasi();
    void Kaybettin();
    void TekararDeneDugmesineBasildi() override;
    void PauseKapatDugmesineBasildi() override;
    void Hayir() override;

    // The obstacles of the current course, first to last.
    std::vector<Engel*> Engeller() const;

    void SifirlamaIslemleri() override;
    void Update() override;
    void remap(const engine::ObjectMap& m) override;

protected:
    void OyunaOzelIlerleme() override;
    void OyunaOzelDonmaOncesi() override;
    void OyunaOzelDonma() override;

private:
    EkranaDokunmaKontrol* dokunma() const;
    void GemiyiDurdur();
    void EngelAnimasyonlari(bool acik);
};
