#pragma once
// The scene loader: every change of scene goes through it, behind an overlay that fades in,
// lets the next scene replace the current one, and fades out again. It survives every change,
// so a change started by a scene finishes after that scene is gone.
//
// One change runs at a time. A request that comes while one runs (a second tap, a script, a
// narration ending just then) does not start a second change over it: while the overlay fades
// in, the request replaces the scene to load; while a scene is being built, the next change
// starts as soon as it is in; once the change has arrived, the next one waits for its fade-out
// (the latest request wins). Each change unloads only the scene that was active when it began.
#include <optional>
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
    engine::Weak<engine::Object> SahneUI;      // found across the loaded scenes
    engine::Weak<engine::Scene> oncekiSahne;   // of the running (or last) change
    engine::Weak<engine::Scene> aktifSahne;

    void OncekiSahneyiKaldirYeniSahneYukle(const std::string& sahneAdi);
    void OncekiSahneninUstuneSahneYukle(const std::string& sahneAdi);
    engine::Sequence LoadSceneAsync(std::string sahne);
    engine::Sequence LoadSceneAsync2(std::string sahne);

    bool degisiyor() const { return degisiyor_; }   // a change is under way
    const std::string& hedefSahne() const { return hedef_.ad; }   // where the running change goes

    void Created() override;
    void Update() override;
    void Removed() override;
    void remap(const engine::ObjectMap& m) override;

private:
    struct Istek {
        std::string ad;
        bool ustune = false;   // load on top (the previous scene stays)
    };
    enum class Evre { Karariyor, Yukleniyor, Aciliyor };   // fading in, loading, fading out
    bool degisiyor_ = false;
    Evre evre_ = Evre::Karariyor;
    Istek hedef_;                  // the running change's target
    std::optional<Istek> sonraki_; // asked for while a change ran; starts when it ends
    engine::SequenceHandle degisim_;

    void Iste(Istek istek);
    void Baslat(Istek istek);
    void Bitir();
};
