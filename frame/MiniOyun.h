#pragma once
// The lifecycle every mini-game manager follows: the narrator introduces the game once, play
// starts, it can be paused (action games) or left through an exit confirmation, it ends with a
// finish sequence that gives the planet's star of the category the first time, and it closes
// back to the planet hub. The back key and the loss of focus are handled here too.
//
// A manager derives from it (class X : public engine::Comp<X, MiniOyun>), sets its frame values
// (the data fields under "frame values") in its constructor or scene builder, and fills the hooks.
#include <string>

#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace engine {
class ParticleSystem;
namespace ui {
class Text;
class Image;
}
}  // namespace engine
class OyunYonetimi;
class SahneYuklemeYonetimi;
class SesYonetimi;

class MiniOyun : public engine::Component {
public:
    using Clip = engine::AudioClip;

    // --- frame values: what differs from game to game ---
    std::string anlatimprefs;              // narration-once key; see AnlatimAnahtari()
    std::string kategori = "Oyunlar";      // suffix of the progress key after the planet name
    bool multiTouch = false;               // switched on or off when the scene starts
    bool pauseVar = false;                 // has the pause panel and the focus-loss handling
    float gorunBekleme = 0.5f;             // panel -> figure appears
    float anlatBekleme = 0.5f;             // figure appears -> it starts talking
    float anlatimSonuBekleme = 0.f;        // narration over -> play starts
    float bitisBekleme = 2.f;              // goal -> finish panel
    float donmaBekleme = 0.3f;             // panel opens -> time stops
    bool cikistaDondur = true;             // the exit confirmation freezes the game (0.3 s later)
    bool zamaniDondur = true;              // the freeze stops the clock (false: the game stills its own world)

    // --- narration ---
    std::string fullText;
    float delay = 0.06f;
    engine::ui::Text* anlatimYazi = nullptr;
    engine::Object* anlaticiPanel = nullptr;
    engine::Object* pofito = nullptr;
    engine::Object* agiz = nullptr;
    Clip anlatimSes;
    float anlatimSesSeviye = 1.f;
    engine::SoundSource* harfSesKaynak = nullptr;
    Clip harfSes;
    float harfSesSeviye = 1.f;
    bool anlatiyor = false;

    // --- overlays ---
    engine::Object* korumaPaneli = nullptr;
    engine::Object* cikisPaneli = nullptr;
    engine::Object* cikisMenusu = nullptr;
    engine::Object* pausePaneli = nullptr;
    engine::Object* pauseMenusu = nullptr;
    engine::Object* bittiPaneli = nullptr;
    engine::Object* bittiMenusu = nullptr;
    engine::Object* yeniYildiz = nullptr;       // on the finish panel: the star won just now
    engine::Object* kazanilmisYildiz = nullptr; // on the finish panel: the star was won before
    engine::Object* yenidenPaneli = nullptr;   // the lose panel of games that can be lost
    engine::Object* yenidenMenusu = nullptr;
    engine::ui::Text* kaybetmeNedeniYazi = nullptr;   // on the lose panel, first: why the child lost
    engine::ui::Image* kaybetmeResmi = nullptr;       // beside it: a picture of what happened
    Clip basarisizSes;                         // the sound of losing
    float basarisizSesSeviye = 1.f;
    engine::Object* yildizAnimasyon = nullptr;
    engine::ParticleSystem* yagmur = nullptr;

    // --- sounds of the frame ---
    Clip oyunMuzik;
    float oyunMuzikSesSeviye = 1.f;
    Clip basariliSes;
    float basariliSesSeviye = 1.f;
    Clip konfetiSes;
    float konfetiSesSeviye = 1.f;
    Clip cosku1Ses;
    float cosku1SesSeviye = 1.f;
    Clip cosku2Ses;
    float cosku2SesSeviye = 1.f;

    engine::Object* Ui = nullptr;

    SahneYuklemeYonetimi* sahneYukleme = nullptr;
    OyunYonetimi* yonetim = nullptr;
    SesYonetimi* sesYonetim = nullptr;

    std::string prefs;
    bool isPaused = false;
    bool oyunbitti = false;

    // --- operations bound to controls and called by the shared panels ---
    virtual void AnlatDugme();   // the colouring game keeps its drawing
    void Basla();
    void PauseDugmesineBasildi();
    virtual void PauseKapatDugmesineBasildi();
    void YenidenOynaDugmesineBasildi();
    void GeriDugmesineBasildi();
    void Evet();
    virtual void Hayir();
    void OyunKapat();
    // The lose panel's try-again (games that can be lost override it).
    virtual void TekararDeneDugmesineBasildi() {}
    // The lose panel of games that can be lost: music down, the losing sound, the panel up,
    // "KaybettinEkran"; and closed again before a new try.
    void KaybettinPaneliniAc();
    void KaybettinPaneliniKapat();
    // Why the child lost, shown first on the lose panel and said before its question: a text of
    // the texts table, or the same words in capitals (a game's own message, "YAKITIN BİTTİ!",
    // finds its sentence-case line "Yakıtın bitti!"); `resim` a picture of it (none: no picture).
    void KaybetmeNedeni(const std::string& neden, const std::string& resim = {});

    // --- internal steps ---
    // The narration; `sonraBasla` false leaves out the final Basla (a replay that goes on with
    // the game as it stands instead of starting it).
    engine::Sequence Anlat(bool sonraBasla = true);
    engine::Sequence AnlatimYaziyiGoster();
    void OyunuResetle();
    virtual void SifirlamaIslemleri() {}   // the game's own reset
    void OyunBitti();                      // set oyunbitti just before
    engine::Sequence BitisEkraniniGoster();
    engine::Sequence Pause();

    // The narration-once key: `anlatimprefs`, or built from the planet by games that narrate
    // once per planet.
    virtual std::string AnlatimAnahtari() const { return anlatimprefs; }
    // The progress key of this planet and category.
    std::string IlerlemeAnahtari() const;
    // The planet the child came from ("MARS"), empty when the game was opened on its own:
    // the prefix of every per-planet key.
    std::string GirilenGezegen() const;

    void Started() override;
    void Update() override;
    void Focus(bool hasFocus) override;
    void Removed() override;
    void remap(const engine::ObjectMap& m) override;

protected:
    // Hooks for the game-specific steps.
    virtual void OyunaOzelBasla() {}        // after the frame's steps of Basla
    virtual void OyunaOzelBitir() {}        // before the frame's steps of OyunBitti
    virtual void OyunaOzelIlerleme() {}     // each frame while playing and not frozen
    virtual void OyunaOzelDonmaOncesi() {}  // the pause opens or the exit is asked, before the freeze
    virtual void OyunaOzelDonma() {}        // the freeze has come (isPaused is set)
    // The exit question opened (the game's star not yet won) and refused: games that keep
    // working behind it (drags read the finger themselves) stop and go on here.
    virtual void CikisSoruldu() {}
    virtual void CikisReddedildi() {}
    // Screen-state values beyond "Oyun", "OyunÇıkışEkran" and "OyunPauseEkran"; true = handled.
    virtual bool GeriTusuDurumu(const std::string& durum) { return false; }

    engine::SequenceHandle bekleyenDonma_;  // the pending freeze of the pause or exit panel
    engine::SequenceHandle anlatim_;
};
