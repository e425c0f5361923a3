#pragma once
// The photo booth: an overlay of the menu that shows a live view of one of the device's
// cameras, takes a photo of the whole screen and saves it. The child can switch between the
// cameras and flip the picture left to right; both choices are remembered ("KameraNo",
// "scaleX"). Opening the camera goes through the camera permission prompt, saving through the
// storage one (the prompt and the save of photo_saving/). Its screen states ("KameraEkran",
// "İzinEkran") are answered on the back key by the menu, which calls KameraAcKapat and
// IptalTiklandi.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/DeviceCamera.h"
#include "engine/platform/PhotoSaver.h"
#include "engine/render/Picture.h"
#include "games/creative/photo_saving/IzinIstemi.h"

namespace engine::ui {
class AspectRatioFitter;
class Image;
class RawImage;
class Text;
}  // namespace engine::ui
class EkranaMesajYazma;
class EbeveynKapisi;

namespace fotokabini {
// What the child (or a parent) reads when the live view cannot be had.
inline constexpr const char* KameraYok = "KAMERA BULUNAMADI!";
inline constexpr const char* KameraAcilamadi = "KAMERA AÇILAMADI!";
inline constexpr const char* KameraKoptu = "KAMERANIN BAĞLANTISI KESİLDİ!";
}  // namespace fotokabini

class FotoCekmeYonetimi : public engine::Comp<FotoCekmeYonetimi> {
public:
    engine::Object* fotoPanel = nullptr;
    engine::ui::RawImage* goruntu = nullptr;
    engine::ui::AspectRatioFitter* fit = nullptr;
    engine::ui::Image* cekilenFoto = nullptr;
    engine::Object* fotoAcilirMenu = nullptr;
    engine::Object* fotoCekDugme = nullptr;
    engine::Object* kameraAcisiniDegistirDugme = nullptr;
    engine::Object* kamerayiDegistirDugme = nullptr;
    engine::Object* fotoKaydetDugme = nullptr;
    engine::Object* yenidenCekDugme = nullptr;
    engine::Object* gizlenecekUi = nullptr;
    engine::ui::Text* mesajYazi = nullptr;
    engine::Object* kameraIzinPanel = nullptr;
    engine::Object* kameraIzinMesajKutusu = nullptr;
    engine::ui::Text* fotocekmesajyazi = nullptr;
    engine::ApplicationPath ApplicationPath = engine::ApplicationPath::PersistentData;

    std::vector<engine::CameraDevice> kameralar;
    int32_t kamerano = 0;
    std::unique_ptr<engine::LiveCamera> kamera;   // none while the booth is closed
    float scaleX = 1.f;
    engine::PicturePtr tex;
    EkranaMesajYazma* mesajyonetimi = nullptr;
    EbeveynKapisi* ebeveynKapisi = nullptr;   // before a saved photo leaves the app
    // Told true while the booth stands in front of its host scene, false once it has gone.
    std::function<void(bool)> arkasiDursun;

    IzinIstemi izinIstemi;

    FotoCekmeYonetimi() = default;
    // A copy has the same parts and no running camera.
    FotoCekmeYonetimi(const FotoCekmeYonetimi& o);
    FotoCekmeYonetimi& operator=(const FotoCekmeYonetimi&) = delete;

    void Started() override;
    void Update() override;
    void remap(const engine::ObjectMap& m) override;

    // Bound to the controls.
    void KameraAcKapat();
    void FotoCek();
    void FotoKaydet();
    void YenidenCek();
    void KamerayiDgistir();
    void KameraAcisiniDegistir();
    void AnladimTiklandi();
    void IptalTiklandi();

    void FotoMenusunuAc();
    void FotoMenusunuKapat();

    // Internal, public for the tests that look at one step.
    void KameraIslemleriniBaslat();
    void KamerayiBaslat();
    void KamerayiDurdur();
    void Kaydet();
    engine::Sequence Screenshot();
    engine::Sequence MesajVerildi();
    engine::Sequence KameraIzniIste();
    engine::Sequence KameraIzniIste2();
    engine::Sequence FotoKaydetmeIzniIste();
    engine::Sequence FotoKaydetmeIzniIste2();

    // The camera that a first opening takes: the last rear one in the list, else the last
    // front one; -1 for an empty list.
    static int VarsayilanKamera(const std::vector<engine::CameraDevice>& liste);

private:
    void KontrolleriSifirla();
    void OndeOl(bool onde);   // tells the host whether the booth stands in front
    void CanliGoruntuyuGuncelle();
    // The live view cannot go on (no camera, one that will not open or went away): the booth
    // closes like on the camera button and the reason is toasted over the menu.
    void CanliGoruntuBitti(const char* mesaj);
    void Kapat();

    engine::SequenceHandle screenshot_;
    engine::SequenceHandle mesajVerildi_;
    std::string kaydedilen_;   // the photo just saved, offered once its message has gone
};
