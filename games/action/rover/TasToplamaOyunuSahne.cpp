// The rock-collecting scene: the rolling ground, the rover with its arm and bay, the rocks and
// their spawner, the drive and arm buttons, the four colour counters and the shared parts.
//
// Rover layout, in the body's own units (the body's centre at 0, 0; it faces right):
//   chassis 4.6 x 0.7; cargo bin at the rear (inner x -2.13 to 0.03, floor 0.45, rim 1.45);
//   cabin at the front; a mast at x 0.2 carries the arm's first segment at height 2.3.
//   Four wheels of radius 0.55 at x -1.65, -0.55, 0.55, 1.65, y -0.55 (the ground at -1.1).
// The arm hangs back over the bin and behind the rover. Its carry point hangs 0.4 under the end
// segment's tip: fully in it is at (-2.7, 0.45), clear of the rocks (0.72 tall) on the ground
// even where the ground behind rises; half out it is at (-3.55, -0.3), in a rock lying there,
// and further out it reaches into the dips. The lift turns segment 2 from +25 to -90 and
// segment 3 from 0 to -140, which carries the hook over the bin for any extension that has
// caught a rock.
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joints2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/TusDugmesi.h"
#include "frame/MiniOyunTanimi.h"
#include "frame/SahneKiti.h"
#include "frame/UiKit.h"
#include "frame/hareket/ParcacikSisteminiOldur.h"
#include "games/action/rover/BagajAlani.h"
#include "games/action/rover/MarsAracKontrol.h"
#include "games/action/rover/SayacaUcus.h"
#include "games/action/rover/TakipEt.h"
#include "games/action/rover/TasFabrikasi.h"
#include "games/action/rover/TasNoktalari.h"
#include "games/action/rover/TasToplamaOyunuKontrol.h"
#include "games/action/rover/Teker.h"
#include "games/action/rover/ToplanacakTas.h"
#include "games/action/rover/Zemin.h"
#include "shell/Sabitler.h"

using namespace engine;

namespace {

// Physics layers: rocks on the ground pass beside the rover's body and wheels (drawn nearer
// than the rover), but the bin catches them.
constexpr int katmanArac = 8, katmanTas = 9, katmanBagaj = 10;

// Draw order within the default layer, back to front.
// The arm swings on the near side, in front of the bin.
enum Sira { ZeminSira = 0, GovdeSira = 10, TekerSira = 12, TasSira = 20, BagajOnSira = 25, KolSira = 30, CengelSira = 31 };

Vec2 yon(float derece) {
    float r = derece * 3.14159265f / 180.f;
    return {std::cos(r), std::sin(r)};
}

Object* resim(Object* parent, const std::string& ad, const std::string& sprite, Vec2 yer, Vec2 boy, int sira) {
    Object* o = World::create(ad, parent);
    o->localPosition = {yer.x, yer.y, 0};
    auto& r = o->add<SpriteRenderer>(Sprite{sprite});
    r.size = boy;
    r.orderInLayer = sira;
    return o;
}

BoxCollider2D& kutu(Object* parent, const std::string& ad, Vec2 merkez, Vec2 boy, int katman) {
    Object* o = World::create(ad, parent);
    o->localPosition = {merkez.x, merkez.y, 0};
    o->layer = katman;
    auto& c = o->add<BoxCollider2D>();
    c.size = boy;
    return c;
}

void zeminKur() {
    Object* kok = World::create("zemin");
    for (int i = -1; i < 60; ++i) {
        Object* parca = World::create("zeminParca", kok);
        parca->tag = "Zemin";
        parca->localPosition = {float(i) * zemin::genislik + zemin::genislik / 2, zemin::tabanY + zemin::yukseklik / 2, 1};
        auto& r = parca->add<SpriteRenderer>(Sprite{"art/backgrounds/zemin_tepeler.svg"});
        r.size = {zemin::genislik + 0.02f, zemin::yukseklik};   // a hair wider: no seam between tiles
        r.orderInLayer = ZeminSira;
        // more of the same ground below, for the taller view of a tablet
        resim(parca, "zeminAlti", "art/backgrounds/zemin_tepeler_alt.svg", {0, -zemin::yukseklik / 2 - 2.99f},
              {zemin::genislik + 0.02f, 6.f}, ZeminSira);
        auto& e = parca->add<EdgeCollider2D>();
        e.points.clear();
        for (size_t k = 0; k < zemin::tepeler.size(); ++k)
            e.points.push_back({float(k) * zemin::aralik - zemin::genislik / 2, zemin::tepeler[k] - zemin::yukseklik / 2});
        e.friction = 0.9f;
    }
    // The world's left end: a wall the rover cannot drive past.
    Object* duvar = World::create("zeminDuvar", kok);
    duvar->tag = "Zemin";
    auto& e = duvar->add<EdgeCollider2D>();
    float x = -zemin::genislik;
    e.points = {{x, zemin::Yukseklik(x)}, {x, zemin::Yukseklik(x) + 30}};
}

// A rock is as big as a child's fingertip on every screen: its shape at least 8 % of the short
// side across (the camera shows 8.4 units of height), its picture a little larger.
constexpr float tasYaricapi = 0.39f;   // to the octagon's corners: 0.72 across its flats
constexpr float tasResimBoyu = 0.88f;

Object* tasSablonu(int renk) {
    Object* t = World::createTemplate("Tas" + std::to_string(renk));
    t->tag = "Tas";
    t->layer = katmanTas;
    auto& rb = t->add<Rigidbody2D>();
    rb.setMass(0.5f);
    rb.setAngularDamping(4.f);   // round enough to catch, not so round that it rolls away downhill
    auto& c = t->add<PolygonCollider2D>();
    for (int i = 0; i < 8; ++i) c.points.push_back(yon(22.5f + 45.f * float(i)) * tasYaricapi);
    c.friction = 0.9f;
    c.bounciness = 0.1f;
    auto& r = t->add<SpriteRenderer>(Sprite{"art/action/tas_" + std::to_string(renk) + ".svg"});
    r.size = {tasResimBoyu, tasResimBoyu};
    r.orderInLayer = TasSira;
    t->add<ToplanacakTas>().renkId = renk;
    t->add<SayacaUcus>();
    return t;
}

Object* patlamaSablonu() {
    Object* p = World::createTemplate("patlama");
    auto& ps = p->add<ParticleSystem>();
    ps.looping = false;
    ps.duration = 0.3f;
    ps.burstCount = 14;
    ps.emissionRate = 0;
    ps.shapeRadius = 0.2f;
    ps.direction = 90;
    ps.spread = 180;
    ps.startSpeed = {1.5f, 4.f};
    ps.startLifetime = {0.5f, 0.9f};
    ps.startSize = {0.35f, 0.8f};
    ps.endSizeFactor = 1.6f;
    ps.startRotation = {0, 360};
    ps.angularSpeed = {-200, 200};
    ps.gravity = {0, -3};
    ps.endColor = {1, 1, 1, 0};
    ps.picture = Sprite{"art/effects/patlama.svg"};
    ps.orderInLayer = 40;
    Object* duman = World::create("duman", p);
    auto& d = duman->add<ParticleSystem>(ps);
    d.burstCount = 8;
    d.startSpeed = {0.5f, 1.5f};
    d.startSize = {0.6f, 1.0f};
    d.gravity = {0, 0.8f};
    d.picture = Sprite{"art/effects/duman.svg"};
    d.orderInLayer = 39;
    p->add<ParcacikSisteminiOldur>();
    return p;
}

struct Arac {
    Object* govde = nullptr;
    MarsAracKontrol* kontrol = nullptr;
    Object* bagajAlani = nullptr;
    Object* dogmaNoktasi = nullptr;
};

Arac aracKur(Vec2 baslangic) {
    Arac a;
    Object* g = World::create("arac");
    a.govde = g;
    g->tag = "Player";
    g->localPosition = {baslangic.x, baslangic.y, 0};
    auto& rb = g->add<Rigidbody2D>();
    rb.setMass(8.f);
    rb.setAngularDamping(0.3f);
    a.kontrol = &g->add<MarsAracKontrol>();
    MarsAracKontrol& k = *a.kontrol;

    resim(g, "aracResmi", "art/action/gezgin_govde.svg", {0, 1.0f}, {4.8f, 3.0f}, GovdeSira);
    resim(g, "bagajOnu", "art/action/gezgin_bagaj_on.svg", {-1.05f, 0.75f}, {2.5f, 0.7f}, BagajOnSira);
    kutu(g, "sasi", {0, 0}, {4.6f, 0.7f}, katmanArac).friction = 0.5f;
    kutu(g, "kabin", {1.25f, 0.8f}, {1.7f, 0.9f}, katmanArac);

    // The bin: floor (what a landing rock sounds on), two walls, and the trigger inside.
    Object* bagaj = World::create("bagajAlani", g);
    a.bagajAlani = bagaj;
    bagaj->layer = katmanBagaj;
    kutu(bagaj, "bagajZemini", {-1.05f, 0.4f}, {2.4f, 0.1f}, katmanBagaj).object().tag = "Hedef";
    kutu(bagaj, "bagajArkaDuvar", {-2.19f, 0.95f}, {0.12f, 1.0f}, katmanBagaj);
    kutu(bagaj, "bagajOnDuvar", {0.09f, 0.95f}, {0.12f, 1.0f}, katmanBagaj);
    auto& alan = bagaj->add<BoxCollider2D>();
    alan.isTrigger = true;
    alan.offset = {-1.05f, 1.1f};
    alan.size = {2.16f, 1.25f};
    bagaj->add<BagajAlani>();

    a.dogmaNoktasi = World::create("dogmaNoktasi", g);
    // low enough that a falling rock stays under the counters at the top
    a.dogmaNoktasi->localPosition = {3.0f, 1.6f, 0};

    // The marker's world x, y are what the controller sets as the body-local centre of mass:
    // low and a little forward of the middle, so the tall arm cannot pull the rover over.
    Object* agirlik = World::create("agirlikMerkezi");
    agirlik->localPosition = {0.1f, -0.45f, 0};
    k.agirlikMerkezi = agirlik;

    // Wheels: own bodies beside the rover (not under it, so that a loose wheel goes its own way).
    const float tekerX[] = {-1.65f, -0.55f, 0.55f, 1.65f};
    for (int i = 0; i < 4; ++i) {
        Vec2 yer = {baslangic.x + tekerX[i], baslangic.y - 0.55f};
        Object* w = World::create("teker" + std::to_string(i));
        w->localPosition = {yer.x, yer.y, -0.1f};
        w->layer = katmanArac;
        auto& wrb = w->add<Rigidbody2D>();
        wrb.setMass(0.8f);
        auto& wc = w->add<CircleCollider2D>();
        wc.radius = 0.55f;
        wc.friction = 1.2f;
        auto& wr = w->add<SpriteRenderer>(Sprite{"art/action/teker.svg"});
        wr.size = {1.12f, 1.12f};
        wr.orderInLayer = TekerSira;
        auto& j = g->add<WheelJoint2D>();
        j.connectedBody = &wrb;
        j.anchor = {tekerX[i], -0.55f};
        j.axis = {0, 1};
        j.setSuspensionFrequency(4.f);
        j.setSuspensionDamping(0.7f);
        j.setMaxMotorTorque(30.f);
        j.setUseMotor(true);
        auto& t = w->add<Teker>();
        t.teker = &j;
        k.tekerler.push_back(w);
    }

    // The arm: segment 1 held still on the mast, 2 and 3 on motors. Segment 2 is built in line
    // with 1 and settles 25 degrees down onto its limit as the scene starts.
    const float olcek = 0.011f;                      // units per art pixel of the arm pictures
    const float olcek3 = 0.0238f;                    // the end segment drawn longer: it reaches further
    const float L1 = 160 * olcek, L2 = 140 * olcek, L3 = 100 * olcek3;   // hole to hole
    const float aci1 = -165.f;
    Vec2 M = baslangic + Vec2{0.2f, 2.3f};
    Vec2 P1 = M + yon(aci1) * L1;
    Vec2 P2 = P1 + yon(aci1) * L2;
    auto segment = [&](const std::string& ad, const std::string& sprite, Vec2 yer, float L, float boy, Rigidbody2D& bagli,
                       float olcekX) {
        Object* s = World::create(ad);
        s->localPosition = {yer.x, yer.y, -0.2f};
        s->localRotation = aci1;
        auto& srb = s->add<Rigidbody2D>();
        srb.setMass(0.5f);
        srb.setAngularDamping(1.f);
        resim(s, ad + "Resmi", sprite, {L / 2, 0}, {boy * olcekX, 40 * olcek}, KolSira);
        auto& h = s->add<HingeJoint2D>();
        h.connectedBody = &bagli;
        h.setUseLimits(true);
        return s;
    };
    k.kol1 = segment("kol1", "art/action/kol_1.svg", M, L1, 200, rb, olcek);
    k.kol1->get<HingeJoint2D>()->setLimits({0, 0});
    k.kol2 = segment("kol2", "art/action/kol_2.svg", P1, L2, 180, *k.kol1->get<Rigidbody2D>(), olcek);
    auto* h2 = k.kol2->get<HingeJoint2D>();
    h2->setLimits({20, 25});
    h2->setMotor({70, 1000});
    h2->setUseMotor(true);
    k.kol3 = segment("kol3", "art/action/kol_3.svg", P2, L3, 120, *k.kol2->get<Rigidbody2D>(), olcek3);
    k.kol3->get<HingeJoint2D>()->setLimits({0, 0});
    k.kol3->localScale = {0, 1, 1};
    Object* uc = World::create("kol3Ucu", k.kol3);
    uc->localPosition = {L3, 0, 0};

    // The hook hangs under the tip; its two trigger points ride along on a kinematic body.
    Object* cengel = World::create("cengel");
    cengel->localPosition = {P2.x, P2.y, -0.3f};
    cengel->add<Rigidbody2D>().setType(BodyType::Kinematic);
    cengel->add<TakipEt>().takipEdilen = uc;
    k.cengelAcik = resim(cengel, "cengelAcik", "art/action/kanca_acik.svg", {0, -0.2f}, {0.66f, 0.66f}, CengelSira);
    k.cengelKapali = resim(cengel, "cengelKapali", "art/action/kanca_kapali.svg", {0, -0.2f}, {0.66f, 0.66f}, CengelSira);
    Object* dokunma = World::create("tasDokunmaNoktasi", cengel);
    dokunma->localPosition = {0, -0.35f, 0};
    auto& dc = dokunma->add<CircleCollider2D>();
    dc.isTrigger = true;
    dc.radius = 0.45f;
    dokunma->add<TasDokunmaNoktasi>().arac = g;
    k.tasDokunmaNoktasi = dokunma;
    Object* tasima = World::create("tasTasimaNoktasi", cengel);
    tasima->localPosition = {0, -0.4f, 0};
    auto& tc = tasima->add<CircleCollider2D>();
    tc.isTrigger = true;
    tc.radius = 0.22f;
    tasima->add<TasTasimaNoktasi>().arac = g;
    k.tasTasimaNoktasi = tasima;

    k.patlama = patlamaSablonu();
    k.motorSesKaynak = &World::create("motorSesKaynak", g)->add<SoundSource>();
    k.kolSesKaynak = &World::create("kolSesKaynak", g)->add<SoundSource>();
    k.carpmaSesi = AudioClip::load("sfx/patlama.ogg");
    k.motorSes = AudioClip::load("sfx/giris.ogg");
    k.yonSes = AudioClip::load("sfx/motor.ogg");
    k.kolSes = AudioClip::load("sfx/acilir.ogg");
    return a;
}

// One colour's counter at the top: a box with the rock and its count. The row stands at the top
// right: the arm swings a lifted rock high over the rover's rear, left of the middle.
Object* gosterge(Object* ui, int renk, ui::Text*& yazi) {
    ui::UiRect yer = ui::UiRect().anchor({0.5f, 1}).at({170.f + 220.f * float(renk - 1), -30}).sized({200, 130});
    auto* kutuResmi = kit::Resim(ui, "r" + std::to_string(renk) + "Gosterge", "art/ui/kutu_sayi.svg", yer);
    Object* g = &kutuResmi->object();
    g->add<Animator>("gosterge");
    kit::Resim(g, "tas", "art/action/tas_" + std::to_string(renk) + ".svg", ui::UiRect({-50, 0}, {80, 80}));
    yazi = kit::Yazi(g, "r" + std::to_string(renk) + "Yazi", "0/0", ui::UiRect({35, 0}, {110, 90}), 50);
    return g;
}

void buildTasToplamaOyunuKontrol(Scene&) {
    physics().setLayersCollide(katmanArac, katmanTas, false);

    Object* kamera = World::create("MainCamera");
    auto& cam = kamera->add<Camera>();
    // The same height of world on every screen, so the rocks are as big against the short side
    // on a 4:3 tablet as on a phone; a tablet sees less ahead instead.
    cam.halfHeight = 4.2f;
    cam.background = Color::rgb(0x0B0A2A);
    resim(kamera, "gokyuzu", "art/backgrounds/uzay.svg", {0, 0}, {25.6f * 1.2f, 14.4f * 1.2f}, 0)
        ->get<SpriteRenderer>()->drawLayer = katman::Arkaplan;
    kamera->child("gokyuzu")->localPosition.z = 20;

    Object* yonetimNesnesi = World::create("TasToplamaOyunuKontrol");
    auto& m = yonetimNesnesi->add<TasToplamaOyunuKontrol>();
    SahneKiti kiti = SahneKitiKur(m, {.bittiBasligi = "Harika! Bütün taşları topladın!", .kaybettinPaneli = true,
                                      .anlaticiYeri = {-640, 0}});

    // The controls and counters stay through the finish (the finish panel covers them).
    m.Ui = nullptr;

    zeminKur();
    float x0 = 3.f;
    Arac a = aracKur({x0, zemin::Yukseklik(x0) + 1.12f});
    m.arac = a.govde;
    m.bagajAlani = a.bagajAlani;
    auto& kt = kamera->add<TakipEt>();
    kt.takipEdilen = a.govde;
    // The camera looks hardly ahead of the rover and hardly above it: on a 4:3 tablet the hook's
    // reach behind the rover is still in view, the ground, with the rocks lying on it even in a
    // dip, stays above the drive and arm buttons at the bottom, and the arm swings a lifted rock
    // right of the narrator button and left of the counters at the top.
    kt.offset = {-0.5f, -0.3f, 0};
    kamera->localPosition = {x0 + 0.5f, a.govde->localPosition.y + 0.3f, -10};

    Object* fabrika = World::create("tasFabrikasi");
    auto& tf = fabrika->add<TasFabrikasi>();
    // The colours come as often as they are wanted (3, 2, 3, 2); the last template is never
    // drawn by the spawner's rule, so it only closes the list.
    for (int renk : {1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 1}) tf.taslar.push_back(tasSablonu(renk));
    tf.dogmaNoktasi = a.dogmaNoktasi;
    tf.arac = a.govde;
    tf.oyunyonetim = &m;
    m.tasFabrikasi = &tf;
    a.kontrol->tf = &tf;

    // --- the controls: drive at the bottom left, the arm at the bottom right ---
    Object* ui = kiti.ui;
    MarsAracKontrol& k = *a.kontrol;
    auto basiliTut = [&](const std::string& ad, const std::string& sprite, ui::UiRect yer, auto bas, auto birak) {
        Object* d = kit::Dugme(ui, ad, sprite, yer);
        auto* b = d->get<ui::Button>();
        b->onDown.push_back([&k, bas] { (k.*bas)(); });
        b->onUp.push_back([&k, birak] { (k.*birak)(); });
        return d;
    };
    // On the desktop the arrow keys drive and the space bar works the arm.
    TusBagla(basiliTut("SolBasildi", "art/ui/sol.svg", ui::UiRect().anchor({0, 0}).at({40, 28}).sized({200, 200}),
                       &MarsAracKontrol::SolBasildi, &MarsAracKontrol::SolBirakildi),
             Key::Left);
    TusBagla(basiliTut("SagBasildi", "art/ui/sag.svg", ui::UiRect().anchor({0, 0}).at({270, 28}).sized({200, 200}),
                       &MarsAracKontrol::SagBasildi, &MarsAracKontrol::SagBirakildi),
             Key::Right);
    TusBagla(basiliTut("KolDugmesiBasildi", "art/ui/kol.svg", ui::UiRect().anchor({1, 0}).at({-40, 28}).sized({220, 220}),
                       &MarsAracKontrol::KolDugmesiBasildi, &MarsAracKontrol::KolDugmesiBirakildi),
             Key::Space);
    m.r1Gosterge = gosterge(ui, 1, m.r1Yazi);
    m.r2Gosterge = gosterge(ui, 2, m.r2Yazi);
    m.r3Gosterge = gosterge(ui, 3, m.r3Yazi);
    m.r4Gosterge = gosterge(ui, 4, m.r4Yazi);

    m.parcaYerlesmeSes = AudioClip::load("sfx/parca_yerlesti.ogg");
    m.basarisizSes = AudioClip::load("sfx/basarisiz.ogg");
}

}  // namespace

MINI_OYUN(buildTasToplamaOyunuKontrol, .sahneAdi = "TasToplamaOyunuKontrol", .kategori = tercih::TasToplamaOyunu,
          .anlatimAnahtari = tercih::TasToplamaOyunuAnlatim,
          .paneller = {PanelCagrisi::Evet, PanelCagrisi::Hayir, PanelCagrisi::Yok, PanelCagrisi::Yok,
                       PanelCagrisi::Evet, PanelCagrisi::TekrarDene},
          .pauseVar = false);
