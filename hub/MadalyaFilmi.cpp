// The medal film's set: tools/film/film_yap.sh plays it headless, saves every frame and
// encodes the committed film from them. It is not part of the child's way through the game.
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "frame/AnlaticiFigur.h"
#include "frame/UiKit.h"
#include "planets/Gezegen.h"
#include "hub/HubParcalari.h"
#include "shell/KaliciServisler.h"
#include "shell/OyunYonetimi.h"
#include "shell/Metinler.h"

using namespace engine;

namespace {

// Shows `hedef` once, `sure` seconds after the scene starts. It belongs on an object that stays
// visible, not on the hidden target, because hiding an object ends its running sequences.
class Gecikme : public Comp<Gecikme> {
public:
    float sure = 0;
    Object* hedef = nullptr;
    void Started() override { start(Ac()); }
    void remap(const ObjectMap& m) override { hedef = m(hedef); }

private:
    Sequence Ac() {
        // The wait reads `sure` when the sequence runs, not when the component is added, so the
        // builder can fill in both fields after add().
        co_await wait(sure);
        if (hedef) hedef->show();
    }
};

// Gives `o` a particle system with the shared confetti settings and returns it, so a caller can
// override single values, as the star burst does. `yon` is an angle in degrees: 62 from the left
// corner and its mirror 118 (180 - 62) from the right both lean inwards.
ParticleSystem& Konfeti(Object* o, const std::string& resim, Vec2 yer, float yon) {
    o->localPosition = {yer.x, yer.y, -1};
    auto& p = o->add<ParticleSystem>();
    p.picture = Sprite{resim};
    p.looping = true;
    p.duration = 1.f;
    p.burstCount = 30;
    p.emissionRate = 14;
    p.direction = yon;
    p.spread = 35;
    p.startSpeed = {6.f, 10.f};
    p.startLifetime = {1.6f, 2.6f};
    p.startSize = {0.22f, 0.4f};
    p.gravity = {0, -6.f};
    p.angularSpeed = {-400.f, 400.f};
    p.startColor = {1, 1, 1, 1};
    p.endColor = {1, 1, 1, 0.6f};
    p.orderInLayer = 100;
    return p;
}

// The entered planet's own medal: read when the film starts, so the film tool can enter the
// planet after the scene is built (one film per planet).
class FilmMadalyasi : public Comp<FilmMadalyasi> {
public:
    void Started() override {
        auto* oy = OyunYonetimi::Bul();
        // With no game state or no matching planet, `g` stays empty and the medal keeps the
        // picture the builder gave it.
        auto g = oy ? GezegenBul(Kirp(oy->girilengezegenadi)) : std::nullopt;
        if (auto* r = object().get<SpriteRenderer>(); r && g)
            r->picture = Sprite{std::string("art/medals/madalyon_") + GezegenDosyaAdi(*g) + ".svg"};
    }
};

void buildMadalyaFilmi(Scene&) {
    if (!OyunYonetimi::Bul()) KaliciServisleriKur();   // the film tool opens the set on its own
    // Half height 5.4 makes the view 10.8 units tall, the same as the height of the two background
    // layers.
    World::create("Kamera")->add<Camera>().halfHeight = 5.4f;

    Object* uzay = World::create("arkaPlan");
    auto& s = uzay->add<SpriteRenderer>(Sprite{"art/backgrounds/uzay.svg"});
    s.size = {38.4f, 10.8f};
    // Two repeats over 38.4 units make each copy 19.2 wide, a full 16:9 view at this height.
    s.tiling = {2, 1};
    s.orderInLayer = -100;
    Object* katman = World::create("yildizKatmani");
    auto& ks = katman->add<SpriteRenderer>(Sprite{"art/backgrounds/yildiz_katmani_1.svg"});
    ks.size = {38.4f, 10.8f};
    ks.tiling = {2, 1};
    ks.orderInLayer = -90;
    // At 0.03 picture widths a second the layer wraps after about 33 seconds; the default 0.005
    // would take 200 and hardly show in a short film.
    katman->add<KaydirmaKatmani>().hiz = 0.03f;

    // A glow of light behind the medal, slowly turning.
    Object* isik = World::create("isik");
    isik->localPosition = {1.2f, -0.2f, 1};
    auto& is = isik->add<SpriteRenderer>(Sprite{"art/effects/patlama.svg"});
    is.size = {8.f, 8.f};
    is.color = {1, 0.95f, 0.7f, 0.3f};
    is.orderInLayer = -10;
    isik->add<Animator>("gezegen_salinim");

    Object* madalya = World::create("madalya");
    madalya->localPosition = {1.2f, -0.2f, 0};
    // The stars' medal is the fallback picture; FilmMadalyasi replaces it at the start when a
    // planet has been entered.
    auto& ms = madalya->add<SpriteRenderer>(Sprite{"art/medals/madalyon_yildizlar.svg"});
    madalya->add<FilmMadalyasi>();
    ms.size = {4.6f, 4.6f};
    madalya->add<Animator>("madalya_film");

    // Sparkles around the medal all through the film.
    Object* parilti = World::create("parilti");
    parilti->localPosition = {1.2f, -0.2f, -1};
    auto& pp = parilti->add<ParticleSystem>();
    pp.picture = Sprite{"art/effects/parilti.svg"};
    pp.looping = true;
    // No burst, only a steady flow: 12 a second living 0.75 seconds on average keeps about nine
    // sparkles in view.
    pp.burstCount = 0;
    pp.emissionRate = 12;
    pp.shapeRadius = 2.6f;
    pp.spread = 180;
    pp.startSpeed = {0.1f, 0.5f};
    pp.startLifetime = {0.5f, 1.0f};
    pp.startSize = {0.3f, 0.6f};
    pp.endSizeFactor = 0.1f;
    pp.orderInLayer = 90;

    // Confetti from both lower corners once the medal has landed, and a star burst at landing.
    Object* sol = World::create("konfetiSol");
    Konfeti(sol, "art/effects/konfeti_1.svg", {-9.f, -5.6f}, 62);
    // A child of `sol`, so hiding and showing the parent covers both confetti colours and one
    // timer per corner is enough.
    Object* sol2 = World::create("konfetiSol2", sol);
    Konfeti(sol2, "art/effects/konfeti_3.svg", {0, 0}, 70);
    // Konfeti has set z to -1, which would add to the parent's own -1; zero puts both sources at
    // the same point.
    sol2->localPosition = {0, 0, 0};
    Object* sag = World::create("konfetiSag");
    Konfeti(sag, "art/effects/konfeti_2.svg", {9.f, -5.6f}, 118);
    Object* sag2 = World::create("konfetiSag2", sag);
    Konfeti(sag2, "art/effects/konfeti_4.svg", {0, 0}, 110);
    sag2->localPosition = {0, 0, 0};
    Object* patlama = World::create("yildizPatlamasi");
    auto& yp = Konfeti(patlama, "art/effects/yildizcik.svg", {1.2f, -0.2f}, 90);
    // Turns the looping fountain into a single burst: no repeat, no steady flow, 40 stars at once
    // in all directions.
    yp.looping = false;
    yp.emissionRate = 0;
    yp.burstCount = 40;
    yp.spread = 180;
    yp.startSpeed = {3.f, 8.f};
    yp.startSize = {0.35f, 0.7f};
    yp.gravity = {0, -3.f};

    Object* zamanlayici = World::create("zamanlayici");
    // The three effects are hidden here and shown together after one second. Their timers sit on
    // `zamanlayici`, which is never hidden.
    for (Object* o : {sol, sag, patlama}) {
        o->hide();
        auto& g = zamanlayici->add<Gecikme>();
        g.sure = 1.0f;
        g.hedef = o;
    }

    // Pofito cheers on the left.
    Object* anlatici = World::create("anlatici");
    AnlaticiFigur f = AnlaticiFigurKur(anlatici, {-6.0f, -2.2f}, 3.6f, "Pofito");
    // The figure has two animators, and a trigger on one does not reach the other.
    f.animator->setTrigger("Anlat");
    f.agizAnimator->setTrigger("Anlat");

    Object* ui = World::create("UI");
    ui->add<ui::Canvas>();
    auto* tebrik = kit::Yazi(ui, "tebrikYazi", metin::Yazi("FilmTebrikler"), ui::UiRect({0, 400}, {1400, 200}), 150, kit::krem);
    tebrik->outlineWidth = 10;
    tebrik->outlineColor = kit::cizgi;
    tebrik->object().add<Animator>("tebrik_yazi");
    auto* alt = kit::Yazi(ui, "madalyaYazi", metin::Yazi("FilmMadalya"), ui::UiRect({120, -420}, {1400, 140}), 84, kit::krem);
    alt->outlineWidth = 7;
    alt->outlineColor = kit::cizgi;
    alt->object().hide();
    auto& g = zamanlayici->add<Gecikme>();
    // The second line of text follows 0.6 seconds after the confetti.
    g.sure = 1.6f;
    g.hedef = &alt->object();
    alt->object().add<Animator>("tebrik_yazi");
}

}  // namespace

ENGINE_SCENE("MadalyaFilmi", buildMadalyaFilmi);
