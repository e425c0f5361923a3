#pragma once
// The menu's manager: prepares the entry scene, shows the help hand on a first run, lays out
// the medals board, owns the overlays in front of the planet row (settings, planets-song
// drop-down and video, no-internet notice, quit confirmation), answers the back key and opens
// the chosen planet's hub.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class StreamingVideoPlayer;
namespace ui { class RawImage; }
}  // namespace engine
class SahneYuklemeYonetimi;
class OyunYonetimi;
class SesYonetimi;
class EbeveynKapisi;

class MenuYonetimi : public engine::Comp<MenuYonetimi> {
public:
    engine::Object* anaPanel = nullptr;
    engine::Object* parallaxArkaPlanlar = nullptr;
    engine::Object* zemin = nullptr;
    engine::Object* ayarlarPaneli = nullptr;
    engine::Object* ayarlarMenusu = nullptr;
    engine::Object* internetPanel = nullptr;
    engine::Object* internetMenusu = nullptr;
    engine::Object* cikisPanel = nullptr;
    engine::Object* cikisMenusu = nullptr;
    engine::Object* videoPanel = nullptr;
    engine::Object* kameraPanel = nullptr;
    engine::Object* gezegenlerSarkisiAcilirMenu = nullptr;
    engine::StreamingVideoPlayer* youtubePlayer = nullptr;
    engine::ui::RawImage* videoResmi = nullptr;   // where the player's picture is shown
    // A song that cannot be had: the panel's turning indicator gives way to a short message,
    // and the panel closes by itself (at most 7 + 3 s after the tap).
    engine::Object* videoYukleniyor = nullptr;
    engine::Object* videoHataMesaji = nullptr;
    float sarkiBeklemeSuresi = 7.f;   // seconds a song may take to show its first picture
    float sarkiHataSuresi = 3.f;      // seconds the message stays before the panel closes
    std::string gezegenlerAdres;
    std::string gezegenlerAdres2;
    engine::Object* pofito = nullptr;
    engine::Object* el = nullptr;
    engine::Object* gunes = nullptr;
    engine::Object* aciklamaYazi = nullptr;
    engine::Object* madalyon = nullptr;
    std::vector<engine::Object*> madalyonlar;
    // One per slot, under its picture: the medals still to win, faded, in the empty slots.
    std::vector<engine::Object*> solukMadalyonlar;
    std::string gizlilikLink;
    std::string email;
    bool tercihleriSil = false;
    // Every link that leaves the app waits behind it; without a gate no link opens.
    EbeveynKapisi* ebeveynKapisi = nullptr;

    bool pause = false;
    double elYardimiIcinGecenSure = 0;
    bool gezegenlersarkisimenusuacik = false;
    SahneYuklemeYonetimi* sahneYukleme = nullptr;
    OyunYonetimi* yonetim = nullptr;
    SesYonetimi* sesYonetim = nullptr;
    engine::Component* fotoYonetim = nullptr;   // the photo booth, which the builder puts in this scene

    // The photo booth answers these two for the back key (set by whoever builds the booth).
    std::function<void()> KameraAcKapat;
    std::function<void()> IzinIptalTiklandi;

    MenuYonetimi();
    // The clean start (`tercihleriSil`): called by the menu's builder when a run starts.
    static void TercihleriSilinecekseSil();

    void Created() override;
    void Started() override;
    void Update() override;
    void remap(const engine::ObjectMap& m) override;

    void UygulamayiKapat();
    void Cikis();
    void Iptal();
    void AyarlarPaneliniAc();
    void AyarlarPaneliniKapat();
    void InternetPaneliniAc();
    void InternetPaneliniKapat();
    bool InternetVarMi();
    void GezegenlerSarkisiMenusunuAcKapat();
    void GezegenlerSarkisiMenusunuAciksaKapat();
    void Izle();
    void Soyle();
    void VideoKapatTiklandi();
    void GezegenAc(engine::Object* gezegen);
    void OyVer();
    void GizlilikPlitikasi();
    void EmailUs();
    static std::string MyEscapeURL(const std::string& url);
    void YardimEt();
    void MadalyalariBosalt();
    void MadalyalariDoldur();
    void Madalya();

    // The gate before a link: pause and screen state while it is open, `ac` once it is passed.
    void EbeveynKapisindanGec(std::function<void()> ac);
    void EbeveynKapisiKapandi();

    // The feedback mail's address line, as EmailUs opens it.
    std::string EpostaAdresi() const;

private:
    void VideoAc(const std::string& adres);
    void GeriTusu();
    bool ElYardimiGerekli() const;
    engine::Object* Slot(int sira) const;   // null when the stored index lies off the board
    engine::Sequence SonraMadalya();
    void SoluklariGoster();
    engine::Sequence SarkiyiBekle();
    engine::SequenceHandle sarkiBekleme_;
};
