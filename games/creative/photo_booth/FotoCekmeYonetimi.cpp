/*
 * Runs a live camera overlay from opening to saved photo. A press on the camera button passes
 * through `izinIstemi`, which runs KameraIslemleriniBaslat once the permission allows it; that
 * picks a camera and KamerayiBaslat shows it, after which Update follows it frame by frame.
 * FotoCek leaves a still in `tex`, and FotoKaydet sends it through the same prompt to Kaydet, then
 * to MesajVerildi. A non-null `kamera` is what counts as open throughout. Started has to come
 * before the buttons, since it registers the two guarded actions.
 */
#include "games/creative/photo_booth/FotoCekmeYonetimi.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Capture.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"
#include "frame/EbeveynKapisi.h"
#include "frame/Paneller.h"
#include "frame/UiKit.h"
#include "games/creative/photo_saving/FotoKaydetme.h"
#include "shell/Sabitler.h"

using namespace engine;

namespace {
void Goster(Object* o, bool acik) {
    if (o) o->setActive(acik);
}
void AcilAyarla(Object* kutu, bool acik) {
    if (!kutu) return;
    if (auto* a = kutu->get<Animator>()) a->setBool("Acil", acik);
}
constexpr int kVerildi = -1;   // the camera prompt's "granted, the camera has started"
}  // namespace

// `izinIstemi` is not copied: its actions capture `this` and its bindings point at this object's
// own fields, so Started binds a copy afresh.
FotoCekmeYonetimi::FotoCekmeYonetimi(const FotoCekmeYonetimi& o)
    : Comp<FotoCekmeYonetimi>(o),
      fotoPanel(o.fotoPanel),
      goruntu(o.goruntu),
      fit(o.fit),
      cekilenFoto(o.cekilenFoto),
      fotoAcilirMenu(o.fotoAcilirMenu),
      fotoCekDugme(o.fotoCekDugme),
      kameraAcisiniDegistirDugme(o.kameraAcisiniDegistirDugme),
      kamerayiDegistirDugme(o.kamerayiDegistirDugme),
      fotoKaydetDugme(o.fotoKaydetDugme),
      yenidenCekDugme(o.yenidenCekDugme),
      gizlenecekUi(o.gizlenecekUi),
      mesajYazi(o.mesajYazi),
      kameraIzinPanel(o.kameraIzinPanel),
      kameraIzinMesajKutusu(o.kameraIzinMesajKutusu),
      fotocekmesajyazi(o.fotocekmesajyazi),
      ApplicationPath(o.ApplicationPath) {}

void FotoCekmeYonetimi::remap(const ObjectMap& m) {
    for (Object** p : {&fotoPanel, &fotoAcilirMenu, &fotoCekDugme, &kameraAcisiniDegistirDugme, &kamerayiDegistirDugme,
                       &fotoKaydetDugme, &yenidenCekDugme, &gizlenecekUi, &kameraIzinPanel, &kameraIzinMesajKutusu})
        *p = m(*p);
    goruntu = m(goruntu);
    ebeveynKapisi = m(ebeveynKapisi);
    fit = m(fit);
    cekilenFoto = m(cekilenFoto);
    mesajYazi = m(mesajYazi);
    fotocekmesajyazi = m(fotocekmesajyazi);
}

void FotoCekmeYonetimi::Started() {
    mesajyonetimi = object().get<EkranaMesajYazma>();
    if (!mesajyonetimi) mesajyonetimi = World::findComponent<EkranaMesajYazma>(true);
    // The addresses of the fields are passed, not their values, so the prompt sees parts that are
    // assigned or remapped later.
    izinIstemi.Bagla(*this, &kameraIzinPanel, &kameraIzinMesajKutusu, &fotocekmesajyazi);
    izinIstemi.Koru(izin::Kamera, [this] { KameraIslemleriniBaslat(); });
    izinIstemi.Koru(izin::Depolama, [this] { Kaydet(); });
    // The prompt can open while no camera is running yet, so the host has to be held back here as
    // well as in KamerayiBaslat.
    izinIstemi.gosterildiginde = [this] {
        OndeOl(true);
    };
    KontrolleriSifirla();
}

void FotoCekmeYonetimi::OndeOl(bool onde) {
    // A host may leave the callback unset, and calling an empty std::function would throw.
    if (arkasiDursun) arkasiDursun(onde);
}

// Puts the controls in their live view state, whatever the last session left behind. Runs at the
// start and again on each opening.
void FotoCekmeYonetimi::KontrolleriSifirla() {
    if (mesajYazi) {
        mesajYazi->text.clear();
        mesajYazi->object().hide();
    }
    if (cekilenFoto) cekilenFoto->object().hide();
    Goster(fotoCekDugme, true);
    Goster(kameraAcisiniDegistirDugme, true);
    Goster(kamerayiDegistirDugme, true);
    Goster(fotoKaydetDugme, false);
    Goster(yenidenCekDugme, false);
    // Screenshot hides this part, and Kapat can stop that sequence before it shows it again.
    Goster(gizlenecekUi, true);
    Goster(kameraIzinPanel, false);
    // A booth closed while its photo was shown would otherwise open again with the photo
    // menu's empty box still standing over the live view.
    AcilAyarla(fotoAcilirMenu, false);
}

// --- opening and closing ---

void FotoCekmeYonetimi::KameraAcKapat() {
    // The same button closes an open booth. Closing needs no permission, so it skips the prompt.
    if (kamera) {
        Kapat();
        return;
    }
    izinIstemi.Eylem(izin::Kamera);
}

void FotoCekmeYonetimi::Kapat() {
    // Both sequences stop first: a pending capture or message delay would otherwise go on working
    // on the menus of a closed booth. Also reached with no camera running, when an opening fails.
    screenshot_.stop();
    mesajVerildi_.stop();
    KamerayiDurdur();
    Goster(fotoPanel, false);
    OndeOl(false);
    ekran::Yaz(ekran::AnaEkran);
}

int FotoCekmeYonetimi::VarsayilanKamera(const std::vector<CameraDevice>& liste) {
    // Neither loop breaks, so the last match wins: front, rear, rear gives 2, and front, front
    // gives 1 from the second loop.
    int secilen = -1;
    for (size_t i = 0; i < liste.size(); ++i)
        if (!liste[i].frontFacing) secilen = int(i);
    if (secilen >= 0) return secilen;
    for (size_t i = 0; i < liste.size(); ++i)
        if (liste[i].frontFacing) secilen = int(i);
    return secilen;
}

void FotoCekmeYonetimi::KameraIslemleriniBaslat() {
    ekran::Yaz(ekran::KameraEkran);
    // This stored value makes later presses open the camera at once, and it tells AnladimTiklandi
    // and IptalTiklandi that an open prompt now belongs to the save. It is written before the
    // camera list is checked, so a device without a camera still counts as granted.
    prefs().setInt(tercih::KameraBilgi, kVerildi);
    KontrolleriSifirla();
    kameralar = listCameras();
    if (kameralar.empty()) return CanliGoruntuBitti(fotokabini::KameraYok);

    // A stored camera that is no longer in the list (the cameras changed since) is chosen
    // afresh, as on a first opening; the stored flip stays the child's.
    int no = -1;
    // With two cameras a stored 1 is kept, while a stored 2 fails the range check and leaves `no`
    // at -1, so the default is chosen and stored below.
    if (prefs().has(tercih::KameraNo)) {
        int kayitli = prefs().getInt(tercih::KameraNo);
        if (kayitli >= 0 && kayitli < int(kameralar.size())) no = kayitli;
    }
    if (no < 0) {
        no = VarsayilanKamera(kameralar);
        if (no < 0) return CanliGoruntuBitti(fotokabini::KameraYok);
        prefs().setInt(tercih::KameraNo, no);
    }
    kamerano = no;
    kamera = std::make_unique<LiveCamera>(kameralar[size_t(kamerano)].name);
    KamerayiBaslat();
}

void FotoCekmeYonetimi::KamerayiBaslat() {
    if (!kamera) return;
    if (prefs().has(tercih::ScaleX)) {
        // Only the sign of the stored value counts, so the picture is never stretched: -0.5
        // becomes -1, and 0 becomes 1.
        scaleX = prefs().getFloat(tercih::ScaleX, 1.f) < 0 ? -1.f : 1.f;
    } else {
        scaleX = 1.f;
        prefs().setFloat(tercih::ScaleX, 1.f);
    }
    if (goruntu) goruntu->picture = kamera->picture();
    kamera->play();
    Goster(fotoPanel, true);
    // The menu's drags read the finger whatever stands in front: while the booth covers the
    // screen, a finger on it must not carry Pofito into a planet behind it.
    OndeOl(true);
    // Applied at once, so the view does not keep the previous camera's flip and rotation until the
    // next Update.
    CanliGoruntuyuGuncelle();
}

void FotoCekmeYonetimi::KamerayiDurdur() {
    // The view lets go of the camera's picture before the camera is destroyed. The reset then
    // turns Update, FotoCek and KameraAcisiniDegistir into no-ops.
    if (goruntu) goruntu->picture = nullptr;
    if (kamera) kamera->stop();
    kamera.reset();
}

void FotoCekmeYonetimi::CanliGoruntuBitti(const char* mesaj) {
    // The save prompt may be standing over the live view when the camera fails. It is cancelled
    // before Kapat, whose screen state then replaces the prompt's.
    if (izinIstemi.acik()) izinIstemi.Iptal();
    Kapat();
    // The label is shown after closing. Without a toast component the text is set directly and
    // stays until the controls are next reset.
    if (mesajYazi) {
        mesajYazi->object().show();
        if (mesajyonetimi) mesajyonetimi->showToast(mesaj, mesajYazi, foto::ToastSuresi);
        else mesajYazi->text = mesaj;
    }
}

// --- the live view ---

void FotoCekmeYonetimi::Update() {
    if (!kamera) return;
    // Failures are polled each frame. Both failure cases return at once, because CanliGoruntuBitti
    // has already destroyed `kamera`.
    switch (kamera->failure()) {
        case LiveCamera::Failure::CannotOpen: return CanliGoruntuBitti(fotokabini::KameraAcilamadi);
        case LiveCamera::Failure::Disconnected: return CanliGoruntuBitti(fotokabini::KameraKoptu);
        case LiveCamera::Failure::None: break;
    }
    CanliGoruntuyuGuncelle();
}

void FotoCekmeYonetimi::CanliGoruntuyuGuncelle() {
    if (!kamera || !goruntu) return;
    // A size of 0 keeps the former ratio and avoids a division by zero. The casts matter: 1280 by
    // 720 gives about 1.78, where integer division would give 1.
    if (fit && kamera->width() > 0 && kamera->height() > 0)
        fit->aspectRatio = float(kamera->width()) / float(kamera->height());
    Object& o = goruntu->object();
    // The child's left-right flip goes on x and the camera's own vertical mirroring on y, so the
    // two never disturb each other.
    o.localScale = {scaleX, kamera->verticallyMirrored() ? -1.f : 1.f, 1.f};
    o.localRotation = float(kamera->videoRotationAngle());
}

void FotoCekmeYonetimi::KamerayiDgistir() {
    if (kameralar.empty()) return;
    // The cameras the device has now: one may have come or gone since the booth opened.
    kameralar = listCameras();
    if (kameralar.empty()) return CanliGoruntuBitti(fotokabini::KameraYok);
    // Wraps around, and also copes with a list that has shrunk: from camera 2 with one camera
    // left, 3 % 1 gives 0.
    kamerano = (kamerano + 1) % int32_t(kameralar.size());
    prefs().setInt(tercih::KameraNo, kamerano);
    KamerayiDurdur();
    const CameraDevice& yeni = kameralar[size_t(kamerano)];
    kamera = std::make_unique<LiveCamera>(yeni.name);
    // Switching replaces the child's flip with the new camera's default, mirrored for a front one.
    // It must be stored before KamerayiBaslat, which reads the flip back from the preferences.
    scaleX = yeni.frontFacing ? -1.f : 1.f;
    prefs().setFloat(tercih::ScaleX, scaleX);
    KamerayiBaslat();
}

void FotoCekmeYonetimi::KameraAcisiniDegistir() {
    if (!kamera) return;
    // The view is not touched here; the next Update applies the new sign.
    scaleX = -scaleX;
    prefs().setFloat(tercih::ScaleX, scaleX);
}

// --- the photo ---

void FotoCekmeYonetimi::FotoCek() {
    // A second press while a capture is under way is ignored, so two sequences never hide and show
    // the controls at once.
    if (!kamera || screenshot_.running()) return;
    screenshot_ = start(Screenshot());
}

Sequence FotoCekmeYonetimi::Screenshot() {
    // The controls are hidden first and the capture waits for the end of the frame, so the frame
    // that is read has been drawn without them. They come back only after the read.
    Goster(gizlenecekUi, false);
    co_await endOfFrame();
    const Vec2 ekran = screenSize();
    // `tex` outlives the sequence because Kaydet needs it later, possibly after a permission
    // prompt.
    tex = captureScreenShared({0, 0, int(ekran.x), int(ekran.y)});
    if (cekilenFoto) {
        cekilenFoto->setSprite(Sprite::fromPicture(tex));
        cekilenFoto->object().show();
    }
    Goster(gizlenecekUi, true);
    FotoMenusunuAc();
}

void FotoCekmeYonetimi::FotoMenusunuAc() {
    Goster(fotoCekDugme, false);
    Goster(kameraAcisiniDegistirDugme, false);
    Goster(kamerayiDegistirDugme, false);
    Goster(fotoKaydetDugme, true);
    Goster(yenidenCekDugme, true);
    AcilAyarla(fotoAcilirMenu, true);
}

// Goes back to the live view, both when the child retakes the photo and when the save message has
// run its time. `tex` is kept until the next capture replaces it.
void FotoCekmeYonetimi::FotoMenusunuKapat() {
    if (cekilenFoto) cekilenFoto->object().hide();
    AcilAyarla(fotoAcilirMenu, false);
    Goster(fotoCekDugme, true);
    Goster(kameraAcisiniDegistirDugme, true);
    Goster(kamerayiDegistirDugme, true);
    Goster(fotoKaydetDugme, false);
    Goster(yenidenCekDugme, false);
    if (mesajYazi) {
        mesajYazi->text.clear();
        mesajYazi->object().hide();
    }
}

void FotoCekmeYonetimi::YenidenCek() {
    if (cekilenFoto) cekilenFoto->object().hide();
    FotoMenusunuKapat();
}

// --- saving ---

void FotoCekmeYonetimi::FotoKaydet() { izinIstemi.Eylem(izin::Depolama); }

void FotoCekmeYonetimi::Kaydet() {
    // The guard covers a save that is allowed before a photo has been taken.
    if (!tex) return;
    kaydedilen_ = FotoyuKaydet(*tex, ApplicationPath, mesajyonetimi, mesajYazi, fotoKaydetDugme, yenidenCekDugme);
    // A delay left from an earlier save is dropped, so the new message gets its full time.
    mesajVerildi_.stop();
    mesajVerildi_ = start(MesajVerildi());
}

Sequence FotoCekmeYonetimi::MesajVerildi() {
    // The delay of 2 outlasts the toast's 1, so the label is not cleared while the toast is still
    // up.
    co_await wait(foto::DugmeBekleme);
    FotoMenusunuKapat();
    // The exchange empties `kaydedilen_`, so one save is offered once. A failed save leaves an
    // empty path, which FotoyuAileyeSun ignores.
    FotoyuAileyeSun(ebeveynKapisi, std::exchange(kaydedilen_, {}));
}

// --- the prompt: one panel for the camera and, once the camera is granted, the save ---

void FotoCekmeYonetimi::AnladimTiklandi() {
    // One button serves both uses: once the camera is granted, the open prompt can only be about
    // the save. Anladim closes the prompt and names the request to start; its other results need
    // nothing more.
    if (prefs().getInt(tercih::KameraBilgi) == kVerildi) {
        switch (izinIstemi.Anladim(izin::Depolama)) {
            case IzinAdimi::IlkIstek: start(FotoKaydetmeIzniIste()); break;
            case IzinAdimi::IkinciIstek: start(FotoKaydetmeIzniIste2()); break;
            default: break;
        }
        return;
    }
    switch (izinIstemi.Anladim(izin::Kamera)) {
        case IzinAdimi::IlkIstek: start(KameraIzniIste()); break;
        case IzinAdimi::IkinciIstek: start(KameraIzniIste2()); break;
        default: break;
    }
}

void FotoCekmeYonetimi::IptalTiklandi() {
    izinIstemi.Iptal();
    OndeOl(kamera != nullptr);   // the live view still stands in front
    // Iptal leaves the screen state at the prompt's value, so it is set here: back to the live
    // view for a cancelled save, to the menu for a cancelled camera.
    ekran::Yaz(prefs().getInt(tercih::KameraBilgi) == kVerildi ? ekran::KameraEkran : ekran::AnaEkran);
}

Sequence FotoCekmeYonetimi::KameraIzniIste() { return izinIstemi.IzniIste(izin::Kamera); }
Sequence FotoCekmeYonetimi::KameraIzniIste2() { return izinIstemi.IzniIste2(izin::Kamera); }
Sequence FotoCekmeYonetimi::FotoKaydetmeIzniIste() { return izinIstemi.IzniIste(izin::Depolama); }
Sequence FotoCekmeYonetimi::FotoKaydetmeIzniIste2() { return izinIstemi.IzniIste2(izin::Depolama); }
