#pragma once
// The content gallery ("ContentGallery"): every picture of the kit on a grid with its file name,
// one tab per art folder, and a tab of buttons that play every sound, piece of music and voice
// clip. "Geri"/"Ileri" page through a tab and on into the next, so the whole kit can be looked
// over (and heard) after a change without opening a game.
//
// Automation ids: a picture cell is "Resim:<path>" (e.g. "Resim:art/planets/mars.svg"), a sound
// button "Ses:<clip>" (e.g. "Ses:sfx/yildiz.ogg"), a tab "Sekme:<folder>" (the sounds tab is
// "Sekme:Sesler"); "Ileri", "Geri", "Sustur" and the page caption "sayfaYazisi". Tapping a picture
// cell shows it large on "buyukResim"; tapping that closes it again.
#include <string>
#include <vector>

#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// What the gallery lists, read from the same files the kit's own tests read.
std::vector<std::string> galeriResimleri();   // "art/<folder>/<file>.svg": the catalogue and the jigsaw pieces
std::vector<std::string> galeriSesleri();     // the sound manifest's clips, then "voice/<key>.ogg" per text key

class GaleriYonetimi : public engine::Comp<GaleriYonetimi> {
public:
    struct Sekme {
        std::string ad;                       // art folder, or "Sesler"
        engine::Object* dugme = nullptr;      // its tab button
        std::vector<engine::Object*> sayfalar;
    };
    std::vector<Sekme> sekmeler;
    engine::Object* sayfaYazisi = nullptr;
    engine::Object* ileriDugmesi = nullptr;
    engine::Object* geriDugmesi = nullptr;
    engine::SoundSource* galeriSesi = nullptr;
    engine::Object* buyukResim = nullptr;     // one picture at its own size (as large as fits), over the grid

    int sekme() const { return sekme_; }
    int sayfa() const { return sayfa_; }

    void Ileri();                             // next page, or the first page of the next tab
    void Geri();                              // previous page, or the last page of the previous tab
    void SekmeAc(int index);
    void SesCal(const std::string& clip);
    void Sustur();
    void ResimBuyut(const std::string& picture);
    void BuyukResmiKapat();
    void Goster();                            // shows only the current page

    void Started() override { Goster(); }

private:
    int sekme_ = 0, sayfa_ = 0;
};
