#pragma once
// The colouring game: the entered planet's outline picture, painted with one finger. A pen or
// the eraser must be chosen first; each stroke is a polyline over the picture, begun where the
// finger lands on (or slides onto) the paintable surface and ended where it lifts or slides
// off. Touch points over the picture count the paint: more than 85 % of them painted finishes
// the picture once per visit (the planet's colouring star the first time). The drawing can be
// saved as a photo at any time, behind the storage permission prompt.
//
// Finished strokes are baked into one texture (boyaKatmani), so painting costs the same however
// much has been painted; the clear button, the eraser and the save all see that same picture.
#include <SDL2/SDL_rect.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/PhotoSaver.h"
#include "frame/MiniOyun.h"
#include "games/creative/photo_saving/IzinIstemi.h"

namespace engine {
class BakedLayer;
class LineRenderer;
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine
class Cizgi;
class EkranaMesajYazma;
class EbeveynKapisi;
class Renk;

class BoyamaOyunuYonetim : public engine::Comp<BoyamaOyunuYonetim, MiniOyun> {
public:
    // The physics layer of the paintable surfaces.
    static constexpr int BoyamaAlani = 8;

    std::vector<engine::Object*> boyanacakResimler;   // each carries a GezegenIsimleri
    int boyanacakresim = 0;
    engine::Object* dokunmaNoktalari = nullptr;       // carries BoyamaDokunmaNoktalariOlustur
    engine::Object* cizgiSablonu = nullptr;
    engine::LineRenderer* lr = nullptr;               // the template's line: colour and width to come
    engine::Object* parent = nullptr;                 // the strokes' container
    Cizgi* aktifcizgi = nullptr;
    engine::Object* fare = nullptr;                   // the finger marker, tag "Hedef"
    engine::Vec3 farepoz, poz;
    engine::ui::Slider* slider = nullptr;
    engine::Object* firca = nullptr;
    std::vector<engine::Object*> kalemler;
    engine::Object* silgi = nullptr;
    bool silgimi = true;
    bool boyanabilirmi = false;
    int say = 0;
    bool bitti = false;
    engine::Object* cizimAlani = nullptr;
    engine::Object* ui = nullptr;                     // hidden while the drawing is captured
    engine::ui::Image* cekilenFoto = nullptr;
    engine::Object* kaydetDugme = nullptr;
    engine::Object* temizleDugme = nullptr;
    engine::ui::Text* mesajYazi = nullptr;
    EkranaMesajYazma* mesajyonetimi = nullptr;
    EbeveynKapisi* ebeveynKapisi = nullptr;   // before a saved drawing leaves the app
    engine::Object* kameraIzinPanel = nullptr;
    engine::Object* kameraIzinMesajKutusu = nullptr;
    engine::ui::Text* fotocekmesajyazi = nullptr;
    engine::ApplicationPath ApplicationPath = engine::ApplicationPath::PersistentData;

    engine::BakedLayer* boyaKatmani = nullptr;        // where finished strokes are kept
    IzinIstemi izinIstemi;

    // --- bound to controls ---
    void RenkSec(Renk* r);
    void FircaBuyukluk();
    void BoyamayaDevamEt();
    void FotoKaydet();
    void AnladimTiklandi();
    void IptalTiklandi();
    void AnlatDugme() override;

    // --- between the components ---
    void BoyananAlanKontrolu();
    bool CizgiElde() const;   // a stroke is in hand

    engine::Sequence FotoKaydetmeIzniIste();
    engine::Sequence FotoKaydetmeIzniIste2();
    engine::Sequence Screenshot();
    engine::Sequence MesajVerildi();

    // The screen rectangle the save captures: the drawing area on screen, kept inside the screen.
    SDL_Rect YakalamaAlani() const;

    void Started() override;
    void Update() override;
    void SifirlamaIslemleri() override;   // the colouring reset (OyunuResetle)
    void remap(const engine::ObjectMap& m) override;

protected:
    void OyunaOzelBitir() override;

private:
    void Ciz();
    void YeniCizgi();
    void CizgiyiBirak();
    engine::SequenceHandle mesajVerildi_;
    std::string kaydedilen_;   // the drawing just saved, offered once its message has gone
};
