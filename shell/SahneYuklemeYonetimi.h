#pragma once
// The scene loader: every change of scene goes through it, behind an overlay that fades in,
// lets the next scene replace the current one, and fades out again. It survives every change,
// so a change started by a scene finishes after that scene is gone.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

class Kararma;

class SahneYuklemeYonetimi : public engine::Comp<SahneYuklemeYonetimi> {
public:
    static inline SahneYuklemeYonetimi* ornek = nullptr;

    std::string kararmaKatmani = "Kararma";   // the draw layer of the overlay
    std::vector<Kararma*> grafikler;
    Kararma* kararacakGrafik = nullptr;
    engine::Object* SahneUI = nullptr;
    engine::Scene* oncekiSahne = nullptr;
    engine::Scene* aktifSahne = nullptr;

    void OncekiSahneyiKaldirYeniSahneYukle(const std::string& sahneAdi);
    void OncekiSahneninUstuneSahneYukle(const std::string& sahneAdi);
    engine::Sequence LoadSceneAsync(std::string sahne);
    engine::Sequence LoadSceneAsync2(std::string sahne);

    bool degisiyor() const { return degisiyor_; }   // a change is under way

    void Created() override;
    void Update() override;
    void Removed() override;
    void remap(const engine::ObjectMap& m) override;

private:
    bool degisiyor_ = false;
    void Bitir();
};
