#pragma once
// The planet hub: one scene serves every planet. Shows only the entered planet, its medal, its
// games and its stars; tells the hub's narration once ever; shows a star that was just won
// arriving in the row, and on the planet's fifth star awards the medal, plays the medal film
// and goes back to the menu.
#include <string>
#include <vector>

#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "shell/Sabitler.h"

namespace engine {
class VideoPlayer;
namespace ui {
class Text;
class Button;
}  // namespace ui
}  // namespace engine

class AnlaticiPofitoDugme;
class GezegenPaneliYildiz;
class OyunYonetimi;
class SahneYuklemeYonetimi;
class SesYonetimi;

struct oyundugmeler {
    gezegenisimleri isim = gezegenisimleri::AY;
    engine::Object* dugmeGurubu = nullptr;
};

class GezegenIciYonetim : public engine::Comp<GezegenIciYonetim> {
public:
    engine::Object* gezegenler = nullptr;
    engine::ui::Text* gezegenAdiYazi = nullptr;
    engine::Object* gezegenMadalyon = nullptr;
    std::vector<oyundugmeler> oyunlarDugmeleri;
    engine::Object* oyunlarPaneli = nullptr;
    engine::Object* oyunlarMenusu = nullptr;
    std::vector<engine::Object*> yildizlar;
    engine::Object* yildizpatlama = nullptr;   // template
    engine::AudioClip yildizcikSes;
    float yildizcikSesSeviyesi = 1.f;
    int yildizsayisi = 0;
    engine::Vec3 hedefpoz;
    engine::Object* korumaPanel = nullptr;
    engine::VideoPlayer* player = nullptr;
    engine::Object* filmPanel = nullptr;       // the full-screen picture of the film
    std::string gezegenIciFullText;
    float sabitDelay = 0.06f;
    engine::ui::Text* sabitAnlatimYazi = nullptr;
    engine::Object* sabitanlaticiPanel = nullptr;
    engine::Object* anlaticiPofito = nullptr;
    engine::Object* agiz = nullptr;
    AnlaticiPofitoDugme* anlaticiPofitoDugme = nullptr;
    engine::AudioClip sabitAnlatimSes;
    float sabitAnlatimSesSeviye = 1.f;
    engine::SoundSource* harfSesKaynak = nullptr;
    engine::AudioClip harfSes;
    float harfSesSeviye = 1.f;
    engine::AudioClip panelAcilSes, panelKapanSes;   // the games panel popping open and shut
    float panelSesSeviyesi = 1.f;

    // A film that never gets ready, or never ends, must not keep the child behind the
    // protection panel: after these many seconds the hub goes on to the menu anyway.
    float filmHazirlikSiniri = 3.f;
    float filmOynamaSiniri = 15.f;

    SahneYuklemeYonetimi* sahneYukleme = nullptr;
    OyunYonetimi* yonetim = nullptr;
    SesYonetimi* sesYonetim = nullptr;

    void Started() override;
    void Update() override;
    void remap(const engine::ObjectMap& m) override;

    void OyunlarPaneliniAc();
    void OyunlarPaneliniKapat();
    void OyunuAc(const std::string& isim);
    void GeriDugmesineBasildi();
    void GezegenKapat();
    void PofitoTiklandi();
    void YildizlariDoldur(int adet);

    engine::Sequence GezegenIciAnlat();
    engine::Sequence PofitoTikAnlat();
    engine::Sequence SabitAnlatimYaziyiGoster();
    void Patlat();
    void KpanelPasif();
    engine::Sequence MadolyonAldi(std::string madalyonprefs, int gezegensirano);

    bool Anlatiyor() const { return anlatiyor_; }
    bool MadalyaFilmiOynuyor() const { return filmde_; }

private:
    engine::Sequence Anlat(bool ilkKez);
    engine::Sequence Sonra(float saniye, void (GezegenIciYonetim::*is)());
    void OyunDugmeleriniDiz(engine::Object* grup);
    void MadalyonuSessizceVer();
    void MenuyeDon();
    bool anlatiyor_ = false;
    bool filmde_ = false;
    bool yildizGosteriliyor_ = false;   // between the start with a new star and Patlat
    bool bekleyenGeri_ = false;         // a back key waiting for the arrival's overlay to go
    engine::SequenceHandle anlatim_;
};
