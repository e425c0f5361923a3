// The booth in the menu scene. Drawing order, back to front: the dark plate and the live
// picture, the photo just taken (exactly the screen), the controls that stay out of the photo,
// the permission prompt, and the toast label last, so that a message still shows over the menu
// after the live view has ended.
#include "games/creative/photo_booth/FotoCekmeSahne.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "frame/EbeveynKapisi.h"
#include "frame/Paneller.h"
#include "frame/UiKit.h"
#include "games/creative/photo_booth/FotoCekmeYonetimi.h"
#include "games/creative/photo_saving/FotoKaydetme.h"

using namespace engine;

FotoCekmeYonetimi* FotoKabiniKur(Object* ui, std::function<void(bool)> arkasiDursun) {
    Object* kok = World::create("FotoCekmeYonetimi", ui);
    kok->add<ui::UiRect>().fill();
    kok->add<EkranaMesajYazma>();
    auto* f = &kok->add<FotoCekmeYonetimi>();
    f->arkasiDursun = std::move(arkasiDursun);
    // Photos go to the user's pictures folder on the desktop, where a parent finds them.
    f->ApplicationPath = ApplicationPath::PersistentData;

    Object* panel = World::create("fotoPanel", kok);
    panel->add<ui::UiRect>().fill();
    // The night sky around the picture, opaque: nothing of the menu shows or takes a touch.
    panel->add<ui::Image>(Sprite{"art/backgrounds/uzay.svg"}).raycastTarget = true;
    f->fotoPanel = panel;

    // The live picture as large as the screen allows at the camera's proportions.
    Object* goruntu = World::create("goruntu", panel);
    goruntu->add<ui::UiRect>().fill();
    f->fit = &goruntu->add<ui::AspectRatioFitter>(ui::AspectRatioFitter::Mode::FitInParent, 4.f / 3.f);
    auto& raw = goruntu->add<ui::RawImage>();
    raw.raycastTarget = false;
    f->goruntu = &raw;

    Object* foto = World::create("cekilenFoto", panel);
    foto->add<ui::UiRect>().fill();
    f->cekilenFoto = &foto->add<ui::Image>();
    f->cekilenFoto->raycastTarget = false;
    foto->hide();

    Object* kontroller = World::create("gizlenecekUi", panel);
    kontroller->add<ui::UiRect>().fill();
    f->gizlenecekUi = kontroller;
    auto alt = [](float x, float y, float boy) { return ui::UiRect().anchor({0.5f, 0.f}).at({x, y}).sized({boy, boy}); };
    f->kameraAcisiniDegistirDugme = kit::Dugme(kontroller, "KameraAcisiniDegistir", "art/ui/aynala.svg",
                                               alt(-300, 50, 170), [f] { f->KameraAcisiniDegistir(); });
    f->fotoCekDugme = kit::Dugme(kontroller, "FotoCek", "art/ui/fotograf_cek.svg", alt(0, 35, 210), [f] { f->FotoCek(); });
    f->kamerayiDegistirDugme = kit::Dugme(kontroller, "KamerayiDgistir", "art/ui/kamera_degistir.svg",
                                          alt(300, 50, 170), [f] { f->KamerayiDgistir(); });
    // The same operation as the menu's camera button, so that a finger can close the booth too.
    kit::Dugme(kontroller, "KameraAcKapat:Kapat", "art/ui/hayir.svg",
               ui::UiRect().anchor({1, 1}).at({-30, -30}).sized({150, 150}), [f] { f->KameraAcKapat(); });

    // The photo menu rises at the bottom once a photo is taken: keep it, or take another.
    Object* menuKutusu = World::create("fotoAcilirMenu", kontroller);
    menuKutusu->add<ui::UiRect>(ui::UiRect().anchor({0.5f, 0.f}).at({0, 40}).sized({560, 230}));
    menuKutusu->add<Animator>("kutu");
    f->fotoAcilirMenu = menuKutusu;
    f->fotoKaydetDugme = kit::Dugme(menuKutusu, "FotoKaydet", "art/ui/kaydet.svg", ui::UiRect({-140, 0}, {200, 200}),
                                    [f] { f->FotoKaydet(); });
    f->yenidenCekDugme = kit::Dugme(menuKutusu, "YenidenCek", "art/ui/tekrar.svg", ui::UiRect({140, 0}, {200, 200}),
                                    [f] { f->YenidenCek(); });
    panel->hide();

    IzinPaneli izin = IzinPaneliKur(kok, [f] { f->AnladimTiklandi(); }, [f] { f->IptalTiklandi(); });
    f->kameraIzinPanel = izin.kameraIzinPanel;
    f->kameraIzinMesajKutusu = izin.kameraIzinMesajKutusu;
    f->fotocekmesajyazi = izin.fotocekmesajyazi;
    f->ebeveynKapisi = &EbeveynKapisiKur(kok);

    ui::Text* mesaj = kit::Yazi(kok, "mesajYazi", "", ui::UiRect().anchor({0.5f, 0.5f}).at({0, 260}).sized({1500, 140}), 80);
    mesaj->outlineWidth = 6;
    mesaj->outlineColor = kit::cizgi;
    f->mesajYazi = mesaj;

    return f;
}
