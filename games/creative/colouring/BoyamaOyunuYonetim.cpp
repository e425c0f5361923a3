/*
 * Runs the colouring game from choosing the picture to saving it. Each frame Ciz turns the first
 * touch into a stroke copied from a template whose line holds the chosen colour and width, and a
 * stroke that ends is baked into boyaKatmani. The finger marker follows the stroke, and the touch
 * points it meets report to BoyananAlanKontrolu, which finishes the game once enough are counted.
 * Saving goes through izinIstemi to Screenshot, then MesajVerildi brings the buttons back and
 * offers the picture.
 */
#include "games/creative/colouring/BoyamaOyunuYonetim.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Prefs.h"
#include "engine/render/BakedLayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "frame/EbeveynKapisi.h"
#include "frame/Paneller.h"
#include "frame/UiKit.h"
#include "games/creative/colouring/BoyamaDokunmaNoktalariOlustur.h"
#include "games/creative/colouring/Cizgi.h"
#include "games/creative/colouring/Renk.h"
#include "games/creative/photo_saving/FotoKaydetme.h"
#include "planets/GezegenIsimleri.h"
#include "shell/OyunYonetimi.h"
#include "shell/Sabitler.h"
#include "shell/SesYonetimi.h"

using engine::Object;
using engine::Sequence;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr float kOran = 0.85f;   // more than this share of the touch points finishes the picture
}

// --- scene start ---

void BoyamaOyunuYonetim::Started() {
    mesajyonetimi = engine::World::findComponentNear<EkranaMesajYazma>(object(), true);
    izinIstemi.Bagla(*this, &kameraIzinPanel, &kameraIzinMesajKutusu, &fotocekmesajyazi);
    // FotoKaydet names only the permission, so the capture it leads to is handed over here first.
    izinIstemi.Koru(izin::Depolama, [this] { start(Screenshot()); });

    // The picture of the entered planet; every other one hidden.
    OyunYonetimi* oy = OyunYonetimi::Bul();
    std::string girilen = Kirp(oy ? oy->girilengezegenadi : std::string());
    auto* gruplar = dokunmaNoktalari ? dokunmaNoktalari->get<BoyamaDokunmaNoktalariOlustur>() : nullptr;
    for (size_t i = 0; i < boyanacakResimler.size(); ++i) {
        Object* resim = boyanacakResimler[i];
        if (!resim) continue;
        auto* g = resim->get<GezegenIsimleri>();
        bool bu = g && Kirp(GezegenAdi(g->gezegenAdi)) == girilen;
        resim->setActive(bu);
        if (bu) {
            // The same index picks the picture and its touch-point group, so both lists must keep
            // one order.
            boyanacakresim = int(i);
            if (gruplar) gruplar->Sifirla(boyanacakresim);
        }
    }
    // Found before MiniOyun::Started, because the reset that runs there sets the brush width
    // through lr.
    if (cizgiSablonu) lr = cizgiSablonu->get<engine::LineRenderer>();
    if (lr) lr->setColor({1, 1, 1, 1});
    MiniOyun::Started();   // multi-touch off, services, OyunuResetle, narration or Basla
}

// --- reset ---

void BoyamaOyunuYonetim::SifirlamaIslemleri() {
    // Clears the strokes, the baked paint and the count together with the points' marks. say and
    // the marks must be reset as a pair: with only one of them cleared, the painted share would no
    // longer match the points touched.
    if (parent)
        for (Object* c : parent->children()) c->remove();
    // Dropped without CizgiyiBirak, which would bake a stroke that is being thrown away.
    aktifcizgi = nullptr;
    if (boyaKatmani) boyaKatmani->clear();
    if (dokunmaNoktalari)
        if (auto* g = dokunmaNoktalari->get<BoyamaDokunmaNoktalariOlustur>()) g->Sifirla(boyanacakresim);
    // Back to nothing chosen: Ciz draws nothing until RenkSec is called.
    silgimi = true;
    boyanabilirmi = false;
    say = 0;
    if (slider) slider->setValueWithoutNotify(0.5f);
    for (Object* k : kalemler)
        if (k) k->localScale = {1, 1, 1};
    if (mesajYazi) {
        mesajYazi->text.clear();
        mesajYazi->object().hide();
    }
    // The slider was set without notifying, so the line width and the brush picture are brought in
    // step by hand.
    FircaBuyukluk();
    // `bitti` stays: a picture is finished at most once a visit.
}

// --- pens, eraser, brush ---

void BoyamaOyunuYonetim::RenkSec(Renk* r) {
    if (!r) return;
    boyanabilirmi = true;
    silgimi = r->silgi;
    // Colours the template, so the choice shows in strokes begun from now on.
    if (lr) lr->setColor(r->renk);
    // Every pen and the eraser go back to normal size first, so just the chosen one stands out.
    if (silgi) silgi->localScale = {1, 1, 1};
    for (Object* k : kalemler)
        if (k) k->localScale = {1, 1, 1};
    Object& secilen = r->object();
    secilen.localScale = r->silgi ? Vec3{1.1f, 1.1f, 1} : Vec3{1.2f, 1.2f, 1};
}

void BoyamaOyunuYonetim::FircaBuyukluk() {
    if (!slider) return;
    float v = slider->value(), m = slider->maxValue;
    if (lr) lr->setWidth(v);
    // The picture shows the width as a share of the widest brush: 0.5 of a maximum of 1.0 draws it
    // at half size. The test on m keeps the division from zero.
    if (firca && m > 0) firca->localScale = {v / m, v / m, v / m};
}

// --- drawing ---

bool BoyamaOyunuYonetim::CizgiElde() const { return aktifcizgi && !aktifcizgi->object().removed(); }

// Begins a stroke as a copy of the template under parent, where the reset finds it to remove it.
void BoyamaOyunuYonetim::YeniCizgi() {
    CizgiyiBirak();   // a stroke still held stays as drawn
    if (!cizgiSablonu || !parent) return;
    Object* c = engine::World::copy(*cizgiSablonu, parent);
    c->name = "cizgi";
    aktifcizgi = c->get<Cizgi>();
}

// Bakes the stroke in hand, if there is one, and lets go of it. Calling it with none is harmless,
// so the callers needn't check first.
void BoyamaOyunuYonetim::CizgiyiBirak() {
    if (CizgiElde() && boyaKatmani)
        if (auto* l = aktifcizgi->object().get<engine::LineRenderer>()) boyaKatmani->bake(*l);
    aktifcizgi = nullptr;
}

void BoyamaOyunuYonetim::Ciz() {
    auto& in = engine::input();
    // No pen chosen or no finger down means nothing to draw.
    if (!boyanabilirmi || !in.touching()) return;
    engine::Touch t = in.touch(0);
    engine::Camera* cam = engine::Camera::main();
    Vec2 w = cam ? cam->screenToWorld(t.position) : t.position;
    farepoz = {w.x, w.y, 0};
    poz = {w.x, w.y, 1};
    // On the paintable surface, and not on a control or an overlay that takes the touch.
    bool alanda = engine::physics().overlapPoint(w, 1 << BoyamaAlani) && !engine::ui::pointerOverUi(t.position);
    switch (t.phase) {
        case engine::TouchPhase::Began:
            if (alanda) YeniCizgi();
            break;
        case engine::TouchPhase::Moved:
            if (CizgiElde()) {
                // Moving the marker is what brings it into contact with the touch points. It moves
                // before the stroke may end below, so it also reaches the spot where the finger
                // left the surface.
                if (fare) fare->setPosition(farepoz);
                if (!alanda) CizgiyiBirak();
            } else if (alanda) {
                // A finger that slides on from outside, or comes back after leaving, begins a new
                // stroke, so no line is drawn across the gap.
                YeniCizgi();
            }
            break;
        default: break;
    }
    // A cancelled touch ends its stroke too, or the next touch would extend it from afar.
    if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) CizgiyiBirak();
    // Comes after the phases are handled: a stroke begun in this frame gets its first point at
    // once, and one just ended is not extended.
    if (CizgiElde()) aktifcizgi->CizgiyiGuncelle(poz);
}

void BoyamaOyunuYonetim::Update() {
    // No early return: painting goes on behind the exit confirmation; the back key after it.
    Ciz();
    if (!engine::input().backPressed()) return;
    // Read once before acting, so a handler that changes the screen state cannot set off a second
    // one on the same key press.
    std::string durum = ekran::Oku();
    if (durum == ekran::Oyun) GeriDugmesineBasildi();
    else if (durum == ekran::OyunCikisEkran) Hayir();
    else if (durum == ekran::IzinEkran) IptalTiklandi();
    else if (durum == ekran::EbeveynKapisi && ebeveynKapisi) ebeveynKapisi->Kapat();
}

// --- the painted share ---

void BoyamaOyunuYonetim::BoyananAlanKontrolu() {
    // Each point calls this once per reset, so say is the number of points painted.
    say += 1;
    auto* g = dokunmaNoktalari ? dokunmaNoktalari->get<BoyamaDokunmaNoktalariOlustur>() : nullptr;
    if (!g || boyanacakresim < 0 || size_t(boyanacakresim) >= g->dokunmaNoktalari.size()) return;
    Object* grup = g->dokunmaNoktalari[size_t(boyanacakresim)];
    size_t n = grup ? grup->children().size() : 0;
    // A picture without points never finishes, and the division below is kept from zero.
    if (n == 0) return;
    // The share must be above the limit: with 10 points, 8 give 0.8 and go on, 9 give 0.9 and
    // finish.
    if (float(say) / float(n) > kOran && !bitti) {
        // Set before OyunBitti, so points touched afterwards cannot finish the picture again.
        bitti = true;
        OyunBitti();
    }
}

void BoyamaOyunuYonetim::OyunaOzelBitir() {
    // Stops the drawing and keeps the stroke still under the finger as paint. RenkSec or
    // BoyamayaDevamEt allows drawing again.
    boyanabilirmi = false;
    CizgiyiBirak();
}

void BoyamaOyunuYonetim::BoyamayaDevamEt() {
    // The pen, the brush and the count are left alone, so painting goes on with what was last
    // chosen.
    boyanabilirmi = true;
    kit::Kapat(bittiPaneli, bittiMenusu);
    if (sesYonetim) start(sesYonetim->OyunMuzigiAc(0.1f, oyunMuzik, oyunMuzikSesSeviye));
    // The screen state stays "BitişEkranı": the back key does nothing until another step.
}

void BoyamaOyunuYonetim::AnlatDugme() {
    // Has to come before the starts below, or it would stop the new narration and music fade too.
    stopAll();
    bekleyenDonma_ = {};
    if (harfSesKaynak) harfSesKaynak->stop();
    if (sesYonetim) start(sesYonetim->OyunMuzigiKis(0.1f));
    // Stopping the capture or the 2-s wait after a save must not leave the controls hidden
    // for the rest of the visit.
    if (ui) ui->show();
    if (kaydetDugme) kaydetDugme->show();
    if (temizleDugme) temizleDugme->show();
    anlatim_ = start(Anlat());   // the drawing stays
}

// --- saving ---

void BoyamaOyunuYonetim::FotoKaydet() { izinIstemi.Eylem(izin::Depolama); }

void BoyamaOyunuYonetim::AnladimTiklandi() {
    // izinIstemi decides which request is due; the sequence is started here, on this component, so
    // stopAll reaches it as well.
    switch (izinIstemi.Anladim(izin::Depolama)) {
        case IzinAdimi::IlkIstek: start(FotoKaydetmeIzniIste()); break;
        case IzinAdimi::IkinciIstek: start(FotoKaydetmeIzniIste2()); break;
        default: break;
    }
}

void BoyamaOyunuYonetim::IptalTiklandi() {
    izinIstemi.Iptal();
    ekran::Yaz(ekran::Oyun);
}

Sequence BoyamaOyunuYonetim::FotoKaydetmeIzniIste() { return izinIstemi.IzniIste(izin::Depolama); }
Sequence BoyamaOyunuYonetim::FotoKaydetmeIzniIste2() { return izinIstemi.IzniIste2(izin::Depolama); }

// Projects the corners of the drawing area to the screen and clips the result to it. Without a
// camera, a sprite with bounds or any overlap with the screen, the whole screen is taken instead.
SDL_Rect BoyamaOyunuYonetim::YakalamaAlani() const {
    Vec2 ekranBoyu = engine::screenSize();
    SDL_Rect ekranAlani{0, 0, int(ekranBoyu.x), int(ekranBoyu.y)};
    engine::Camera* cam = engine::Camera::main();
    engine::Bounds b;
    auto* sr = cizimAlani ? cizimAlani->get<engine::SpriteRenderer>() : nullptr;
    if (!cam || !sr || !sr->worldBounds(b)) return ekranAlani;
    Vec2 a = cam->worldToScreen(b.min, ekranBoyu), c = cam->worldToScreen(b.max, ekranBoyu);
    // The corners are sorted because up in the world may be down on the screen. Rounding goes
    // outwards so no edge pixel is lost: 100.4 to 299.2 becomes 100 to 300, 200 pixels wide.
    int x0 = int(std::floor(std::min(a.x, c.x))), y0 = int(std::floor(std::min(a.y, c.y)));
    int x1 = int(std::ceil(std::max(a.x, c.x))), y1 = int(std::ceil(std::max(a.y, c.y)));
    SDL_Rect alan{x0, y0, x1 - x0, y1 - y0}, icinde;
    if (!SDL_IntersectRect(&alan, &ekranAlani, &icinde)) return ekranAlani;
    return icinde;
}

Sequence BoyamaOyunuYonetim::Screenshot() {
    if (ui) ui->hide();
    // The controls are hidden first and the frame is left to finish, so the capture shows the
    // drawing without them.
    co_await engine::endOfFrame();
    auto resim = engine::captureScreenShared(YakalamaAlani());
    if (ui) ui->show();
    if (cekilenFoto) {
        cekilenFoto->setSprite(engine::Sprite::fromPicture(resim));
        cekilenFoto->setNativeSize();
    }
    kaydedilen_ = FotoyuKaydet(*resim, ApplicationPath, mesajyonetimi, mesajYazi, kaydetDugme, temizleDugme);
    // The wait of an earlier save is ended, or it would show the buttons and offer the new picture
    // too soon.
    mesajVerildi_.stop();
    mesajVerildi_ = start(MesajVerildi());
}

Sequence BoyamaOyunuYonetim::MesajVerildi() {
    co_await engine::wait(foto::DugmeBekleme);
    if (kaydetDugme) kaydetDugme->show();
    if (temizleDugme) temizleDugme->show();
    // Taking the value out leaves kaydedilen_ empty, so one save is offered once.
    FotoyuAileyeSun(ebeveynKapisi, std::exchange(kaydedilen_, {}));
}

void BoyamaOyunuYonetim::remap(const engine::ObjectMap& m) {
    MiniOyun::remap(m);
    // Every object or component pointer this class holds is passed through the map; a new one has
    // to be added here, or it would go on pointing at the old object.
    for (Object*& r : boyanacakResimler) r = m(r);
    for (Object*& k : kalemler) k = m(k);
    dokunmaNoktalari = m(dokunmaNoktalari);
    ebeveynKapisi = m(ebeveynKapisi);
    cizgiSablonu = m(cizgiSablonu);
    lr = m(lr);
    parent = m(parent);
    aktifcizgi = m(aktifcizgi);
    fare = m(fare);
    slider = m(slider);
    firca = m(firca);
    silgi = m(silgi);
    cizimAlani = m(cizimAlani);
    ui = m(ui);
    cekilenFoto = m(cekilenFoto);
    kaydetDugme = m(kaydetDugme);
    temizleDugme = m(temizleDugme);
    mesajYazi = m(mesajYazi);
    mesajyonetimi = m(mesajyonetimi);
    kameraIzinPanel = m(kameraIzinPanel);
    kameraIzinMesajKutusu = m(kameraIzinMesajKutusu);
    fotocekmesajyazi = m(fotocekmesajyazi);
    boyaKatmani = m(boyaKatmani);
}
