#pragma once
// The jigsaw: the entered planet's picture is shown whole, then its pieces fly apart and the
// child drags each one back onto its slot. A set of 5 and a set of 9; both finished in one
// visit end the game.
#include <cstdint>
#include <vector>

#include "engine/audio/SoundSource.h"
#include "frame/MiniOyun.h"

class PuzzleSurukleBirak;

class YapBozOyunuYonetim : public engine::Comp<YapBozOyunuYonetim, MiniOyun> {
public:
    std::vector<engine::Object*> puzzleGezegenler;
    engine::Object* puzzlegezegen = nullptr;
    std::vector<engine::Object*> pozisyonlar;       // scatter markers; at least 9
    engine::Object* besliDugme = nullptr;           // each has a child image "secili" marking the set in play
    engine::Object* dokuzluDugme = nullptr;
    engine::Object* kucukEfekt = nullptr;
    engine::Object* buyukEfekt = nullptr;
    std::vector<engine::Object*> Golgeler;          // the target slots of the set in play
    std::vector<int32_t> rastgeleliste;
    PuzzleSurukleBirak* suruklebirak = nullptr;
    bool aktif = false;
    int32_t kalanparca = 0;
    int32_t parcasay = 0;
    bool besliTamamlandi = false, dokuzliTamamlandi = false;
    std::vector<engine::Object*> _parcalar;
    engine::AudioClip parcaDagitmaSes;
    float parcaDagitmaSesSeviye = 1.f;
    engine::AudioClip parcaYerlesmeSes;
    float parcaYerlesmeSesSeviye = 1.f;
    engine::AudioClip dSes;
    float dSesSeviyesi = 1.f;

    YapBozOyunuYonetim();

    // --- bound to the controls ---
    void BesliPuzzle(bool dagit);
    void DokuzluPuzzle(bool dagit);
    void AnlatDugme();   // the replay keeps the puzzle as it stands

    // --- between the components ---
    void ParcaYerlesti(engine::Vec3 poz);

    // --- internal ---
    void GirisPuzzle();
    void Puzzle(const std::vector<engine::Object*>& parcalar, bool dagit);
    void ParcalariGizle(const std::vector<engine::Object*>& parcalar);
    void ParcalariGoster(const std::vector<engine::Object*>& parcalar);
    std::vector<int32_t> RastgeleBenzersizSayilar(int32_t adet1, int32_t adet2);
    void BolumBitti();
    engine::Sequence ParcalariDagit(std::vector<engine::Object*> p);
    engine::Sequence Anlat2();

    std::string AnlatimAnahtari() const override;
    void SifirlamaIslemleri() override;
    void Started() override;
    void remap(const engine::ObjectMap& m) override;

protected:
    void OyunaOzelBasla() override;
    void CikisSoruldu() override;
    void CikisReddedildi() override;

private:
    void SetiGoster(bool besli);
    engine::SequenceHandle dagitma_;   // a set shown anew cancels the other's pending scatter
};
